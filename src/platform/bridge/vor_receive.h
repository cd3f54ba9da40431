// The bridge to the native side of the publisher's SDK: numbered messages out, JSON envelopes in. Off Android nothing
// is sent and every question is answered with no. A message that is malformed, or has no listener, is dropped whole.
#pragma once

#include <string>
#include <string_view>

#include "platform/bridge/listeners.h"

namespace qm {

class VorReceive final : public Component {
 public:
  // Where the native side sends its envelopes.
  static constexpr const char* kObjectName = "VorReceive";
  static constexpr const char* kEntryMethod = "recieveMessageFromAndroid";

  struct SendAndroid {
    enum : int {
      InitSDK,
      Login,
      Pay,
      ShowInterVideo,
      BannerAD,
      ShowRewardedVideo,
      Gift,
      payOK,
      Exit,
      ShowSplash = 11,
      queryGameData,
      OpenMoment,
      HideBanner,
      getBigNativeFlag,
      hideBigNative,
      checkBigNative,
      OpenMoreGame,
      showBigNative
    };
  };
  struct FromAndroid {
    enum : int {
      InitSDKSuccessful,
      InitSDKFail,
      LoginSuccess,
      LoginFail,
      Exit,
      PayResult,
      onRedeemResult,
      onResult,
      onResourceResult
    };
  };

  static void Init();
  static Ref<VorReceive> GetInstance();

  bool getVideoFlag() const { return Ask("getVideoFlag"); }
  bool getIntersFlag() const { return Ask("getIntersFlag"); }
  bool getBigNativeFlag() const { return Ask("getBigNativeFlag"); }
  bool isSupportExit() const { return Ask("isSupportExit"); }  // the native side has an exit dialog of its own
  std::string getChannelName() const;

  void SendMessageToAndroid(int type, const std::string& msg = "");
  // These two send only when one is ready, and return whether they did.
  bool ShowReward();
  bool ShowInters();
  void Login();
  void Pay(int price, const std::string& productId, const std::string& productName, const std::string& productDesc);
  void ShowBanner(const std::string& msg) { SendMessageToAndroid(SendAndroid::BannerAD, msg); }
  void Gift(const std::string& code) { SendMessageToAndroid(SendAndroid::Gift, code); }
  void setPropDeliveredComplete(const std::string& orderId) { SendMessageToAndroid(SendAndroid::payOK, orderId); }
  void queryGameData(const std::string& url) { SendMessageToAndroid(SendAndroid::queryGameData, url); }
  void HideBanner() { SendMessageToAndroid(SendAndroid::HideBanner); }
  void ShowSplash() { SendMessageToAndroid(SendAndroid::ShowSplash); }
  void Exit() { SendMessageToAndroid(SendAndroid::Exit); }
  void Openforum() { SendMessageToAndroid(SendAndroid::OpenMoment); }
  void showBigNative() { SendMessageToAndroid(SendAndroid::showBigNative); }
  void hideBigNative() { SendMessageToAndroid(SendAndroid::hideBigNative); }
  void checkBigNative() { SendMessageToAndroid(SendAndroid::checkBigNative); }
  void OpenMoreGame() { SendMessageToAndroid(SendAndroid::OpenMoreGame); }

  // The envelope is {"type": 7, "msg": "1"}; the type may be written as a string too.
  void recieveMessageFromAndroid(std::string_view data);
  void Dowork(int type, const std::string& msg);

  void initADListener(Ref<ADListener> listener) { adListener_ = listener; }
  void initLoginListener(Ref<LoginListener> listener) { loginListener_ = listener; }
  void initPayListener(Ref<PayListener> listener) { payListener_ = listener; }
  void initGiftListener(Ref<GiftListener> listener) { giftListener_ = listener; }
  void initQueryGameDataListener(Ref<QueryGameDataListener> listener) { queryGameDataListener_ = listener; }

  bool isLogin = false;

 private:
  bool OnMessage(std::string_view method, const std::string& text) override;

  static bool Ask(std::string_view question);
  void HearLogin(std::string_view event, bool succeeded, void (LoginListener::*hear)());
  void HearPayResult(const std::string& msg);
  void HearRedeemResult(const std::string& msg);

  Ref<ADListener> adListener_;
  Ref<LoginListener> loginListener_;
  Ref<PayListener> payListener_;
  Ref<GiftListener> giftListener_;
  Ref<QueryGameDataListener> queryGameDataListener_;
};

// The login listener that the bridge starts with. It keeps the bridge's isLogin.
class ExampleLogin final : public LoginListener {
 public:
  void login() { VorReceive::GetInstance()->Login(); }

  void InitSDKSuccessful() override;
  void InitSDKFail() override;
  void LoginSuccess() override;
  void LoginFail() override;

 private:
  void Start() override { VorReceive::GetInstance()->initLoginListener(this); }
};

}  // namespace qm
