// Samples of how to use the bridge, with the scenes "main", "ExampleGift", "ExamplePay" and "ExampleAD". The game never
// loads them. Each installs its listener, sends one message from a button and shows the answer.
#pragma once

#include "platform/bridge/listeners.h"

namespace qm {

class InputField;
class Text;

// The hub's three buttons.
class sceneManager : public Component {
 private:
  void Start() override;

  Routine LoadSoon(std::string scene);
};

// The same, under a name that a template can use: those begin with a capital.
class SampleHub final : public sceneManager {};

// Beside a button: goes back to the hub.
class Back final : public Component {
 private:
  void Start() override;
};

class ExamplePay final : public PayListener {
 public:
  // Logs in first, when that has not happened.
  void Pay();
  void PayResult(int code, const std::string& productId, const std::string& orderId) override;

 private:
  void Awake() override;
  void Start() override;

  Ref<Text> text_;
};

class ExampleGift final : public GiftListener {
 public:
  void GetGift();
  void onRedeemResult(int propNumber, const std::string& propType, const std::string& msg) override;

 private:
  void Awake() override;
  void Start() override;

  Ref<InputField> inputField_;
  Ref<Text> textmsg_;
};

class ExamplequeryGameDate final : public QueryGameDataListener {
 public:
  void queryGameDate(const std::string& url);
  void onResourceResult(const std::string& /*msg*/) override {}

 private:
  void Start() override;
};

// Asks the native side to quit, unless that has an exit dialog of its own.
class ExampleQuit final : public Component {
 private:
  void Start() override;
};

// Binds the advertising scene's buttons to the game's own ad listener.
class ExampleAdButtons final : public Component {
 private:
  void Awake() override;
};

}  // namespace qm
