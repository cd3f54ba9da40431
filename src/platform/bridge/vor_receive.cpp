/*
 * Moves messages between the game and the Android activity. Outgoing calls end in
 * SendMessageToAndroid or Ask, both of which do nothing without an activity. Incoming text enters
 * at OnMessage, is unpacked by recieveMessageFromAndroid and sorted by type in Dowork, which calls
 * the one listener registered for that kind. Payment and redeem results are packed twice: their
 * msg is itself JSON text and is parsed again before the listener hears of it.
 */
#include "platform/bridge/vor_receive.h"

#include <nlohmann/json.hpp>

#include "data/text/json_tool.h"
#include "data/text/parse_tool.h"
#include "framework/core/singleton.h"
#include "platform/bridge/phone_host.h"

namespace qm {

namespace {

// Keeps the bridge that GetInstance hands out, so the search by name runs only while this is
// empty.
struct Cached {
  Ref<VorReceive> bridge;
};

// The members of a JSON object from the native side. One that is missing or of another type is nothing.
class Members {
 public:
  explicit Members(std::string_view text) : json_(JsonTool::Json2Object(text)) {}

  std::optional<std::string> Text(const char* name) const {
    // On JSON that is not an object, find returns end(), so an array or a bare number reads as
    // having no members.
    const auto member = json_.find(name);
    if (member == json_.end() || !member->is_string()) return std::nullopt;
    return member->get<std::string>();
  }

  std::optional<int> Integer(const char* name) const {
    const auto member = json_.find(name);
    if (member == json_.end() || !member->is_number_integer()) return std::nullopt;
    // get<int>() would narrow a number too large for int without notice; going by way of its text
    // leaves that to TryParse.
    return ParseTool::TryParse<int>(member->dump());
  }

  // Both 7 and "7" give 7. A string that is not a number gives nothing, with no second try as an
  // integer.
  std::optional<int> IntegerOrDigits(const char* name) const {
    const std::optional<std::string> digits = Text(name);
    return digits ? ParseTool::TryParse<int>(*digits) : Integer(name);
  }

 private:
  nlohmann::ordered_json json_;
};

void LogDropped() { Debug::Warning("VorReceive: a malformed message has been dropped"); }
void LogCall(std::string_view event, bool succeeded) {
  Debug::Log("{} KVQSDK {}", event, succeeded ? "调用成功" : "调用失败");
}

}  // namespace

// Call this before anything uses GetInstance: listeners registered on the substitute made there
// stay with it and hear no native messages. The object's name matters because the native side
// addresses its messages by it.
void VorReceive::Init() {
  const Ref<VorReceive> bridge = CreatePersistent<VorReceive>(kObjectName);
  // Stored before ExampleLogin is added, since its Start asks GetInstance for the bridge to
  // register with.
  Static<Cached>().bridge = bridge;
  bridge->Object().Add<ExampleLogin>();
}

// Tries the kept bridge, then the scene object by name, then creates a substitute. The local is a
// reference to the cache, so whichever is found is kept for the next call.
Ref<VorReceive> VorReceive::GetInstance() {
  Ref<VorReceive>& bridge = Static<Cached>().bridge;
  if (bridge) return bridge;
  if (const Ref<SceneObject> object = Scenes::Find(kObjectName)) bridge = object->TryGet<VorReceive>();
  // This one can send, but under its name no message finds it.
  if (!bridge) bridge = CreatePersistent<VorReceive>("[Unaddressed VorReceive]");
  return bridge;
}

bool VorReceive::Ask(std::string_view question) {
  PhoneHost* activity = PhoneHost::Activity();
  return activity && activity->Ask(question);
}

std::string VorReceive::getChannelName() const {
  PhoneHost* activity = PhoneHost::Activity();
  return activity ? activity->reqeustChannelValue() : "";
}

void VorReceive::SendMessageToAndroid(int type, const std::string& msg) {
  if (PhoneHost* activity = PhoneHost::Activity()) activity->ReciveMessageFromHost(type, msg);
}

// True means the request was passed to the activity, not that the video played; the outcome
// arrives later as onResult.
bool VorReceive::ShowReward() {
  const bool ready = getVideoFlag();
  if (ready) SendMessageToAndroid(SendAndroid::ShowRewardedVideo);
  return ready;
}

bool VorReceive::ShowInters() {
  const bool ready = getIntersFlag();
  if (ready) SendMessageToAndroid(SendAndroid::ShowInterVideo);
  return ready;
}

void VorReceive::Login() {
  SendMessageToAndroid(SendAndroid::Login);
  Debug::Log("VorReceive:: 请求登录");
}

// Sends the order as one JSON object and returns at once. The outcome comes back as
// FromAndroid::PayResult and goes to payListener_.
void VorReceive::Pay(int price, const std::string& productId, const std::string& productName,
                     const std::string& productDesc) {
  const nlohmann::ordered_json order{
      {"Price", price}, {"ProductId", productId}, {"ProductName", productName}, {"ProductDesc", productDesc}};
  SendMessageToAndroid(SendAndroid::Pay, JsonTool::Object2Json(order));
}

// Returns true for the entry method even when the envelope turns out to be malformed; false only
// means that the method is not this one.
bool VorReceive::OnMessage(std::string_view method, const std::string& text) {
  if (method != kEntryMethod) return false;
  recieveMessageFromAndroid(text);
  return true;
}

void VorReceive::recieveMessageFromAndroid(std::string_view data) {
  const Members envelope(data);
  const std::optional<int> type = envelope.IntegerOrDigits("type");
  const std::optional<std::string> msg = envelope.Text("msg");
  // With {"type": "7", "msg": "1"} the type becomes 7, which is onResult, and the ad listener gets
  // "1". A msg written as the bare number 1 is not text, so that envelope is dropped.
  if (!type || !msg) return LogDropped();
  Dowork(*type, *msg);
}

void VorReceive::Dowork(int type, const std::string& msg) {
  // Types without a case, FromAndroid::Exit among them, pass through without effect and without a
  // log line.
  switch (type) {
    case FromAndroid::InitSDKSuccessful:
      return HearLogin("InitSDKSuccessful", true, &LoginListener::InitSDKSuccessful);
    case FromAndroid::InitSDKFail:
      return HearLogin("InitSDKFail", false, &LoginListener::InitSDKFail);
    case FromAndroid::LoginSuccess:
      return HearLogin("LoginSuccess", true, &LoginListener::LoginSuccess);
    case FromAndroid::LoginFail:
      return HearLogin("LoginFail", false, &LoginListener::LoginFail);
    case FromAndroid::PayResult:
      return HearPayResult(msg);
    case FromAndroid::onRedeemResult:
      return HearRedeemResult(msg);
    case FromAndroid::onResult:
      LogCall("广告监听", true);
      if (adListener_) adListener_->RewardVideo(msg);
      return;
    case FromAndroid::onResourceResult:
      if (queryGameDataListener_) queryGameDataListener_->onResourceResult(msg);
      return;
  }
}

// The call through the member pointer is still virtual, so the listener's override runs. The event
// is logged even when no listener is set.
void VorReceive::HearLogin(std::string_view event, bool succeeded, void (LoginListener::*hear)()) {
  LogCall(event, succeeded);
  if (loginListener_) (*loginListener_.*hear)();
}

void VorReceive::HearPayResult(const std::string& msg) {
  const Members result(msg);
  const std::optional<int> code = result.IntegerOrDigits("payResult");
  const std::optional<std::string> productId = result.Text("productId");
  const std::optional<std::string> orderId = result.Text("orderId");
  // Everything is read before the listener is called, so one missing member drops the whole
  // result. The code may be a number or digits in a string, but both ids must be strings.
  if (!code || !productId || !orderId) return LogDropped();
  if (payListener_) payListener_->PayResult(*code, *productId, *orderId);
}

void VorReceive::HearRedeemResult(const std::string& msg) {
  const Members result(msg);
  // Stricter than payResult: the number must be a JSON integer, so "3" in quotes drops the
  // message.
  const std::optional<int> propNumber = result.Integer("propNumber");
  const std::optional<std::string> propType = result.Text("propType");
  const std::optional<std::string> note = result.Text("msg");
  if (!propNumber || !propType || !note) return LogDropped();
  if (giftListener_) giftListener_->onRedeemResult(*propNumber, *propType, *note);
}

void ExampleLogin::InitSDKSuccessful() { Debug::Log("ExampleLogin::初始化成功"); }
void ExampleLogin::InitSDKFail() { Debug::Log("ExampleLogin::初始化失败"); }

void ExampleLogin::LoginSuccess() {
  Debug::Log("ExampleLogin::登录成功");
  // The flag lives on the bridge, not on this listener, so a listener that replaces this one has
  // to set it itself.
  VorReceive::GetInstance()->isLogin = true;
}

void ExampleLogin::LoginFail() {
  Debug::Log("ExampleLogin::登录失败");
  VorReceive::GetInstance()->isLogin = false;
}

}  // namespace qm
