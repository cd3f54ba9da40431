// The five kinds of component that the bridge hands the native side's messages to.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace qm {

// The code is the msg of the native envelope, passed on unchecked, so an implementation must cope
// with text other than these two.
class ADListener : public Component {
 public:
  static constexpr std::string_view kVideoWatched = "1";
  static constexpr std::string_view kVideoClosed = "0";

  virtual void RewardVideo(const std::string& code) = 0;
};

class LoginListener : public Component {
 public:
  virtual void InitSDKSuccessful() = 0;
  virtual void InitSDKFail() = 0;
  virtual void LoginSuccess() = 0;
  virtual void LoginFail() = 0;
};

class PayListener : public Component {
 public:
  // Called only when all three values could be read, so a partial result never arrives.
  virtual void PayResult(int code, const std::string& productId, const std::string& orderId) = 0;
};

class GiftListener : public Component {
 public:
  virtual void onRedeemResult(int propNumber, const std::string& propType, const std::string& msg) = 0;
};

class QueryGameDataListener : public Component {
 public:
  // Gets the envelope's msg as it came; the bridge does not parse it.
  virtual void onResourceResult(const std::string& msg) = 0;
};

}  // namespace qm
