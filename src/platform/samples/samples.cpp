/*
 * Small components that each drive one part of the bridge from a scene's buttons. Those with a
 * listener register it in Start and find their child objects in Awake, so the widgets are known
 * before an answer can arrive. Requests go out through the shared VorReceive, and answers come
 * back through the overridden listener methods.
 */
#include "platform/samples/samples.h"

#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "platform/ads/example_ad.h"
#include "platform/bridge/vor_receive.h"

namespace qm {

namespace {
constexpr int kPaid = 0;
constexpr int kPaymentFailed = 1;
}  // namespace

void sceneManager::Start() {
  Bind("Giftbtn", [this] { StartRoutine(LoadSoon("ExampleGift")); });
  Bind("Paybtn", [this] { StartRoutine(LoadSoon("ExamplePay")); });
  Bind("ADbtn", [this] { StartRoutine(LoadSoon("ExampleAD")); });
}

// Waits a frame so that the click's handler has returned before the scene is replaced. The name is
// taken by value because the routine outlives the call, and a reference could dangle by then.
Routine sceneManager::LoadSoon(std::string scene) {
  co_await NextFrame();
  Scenes::Load(scene);
}

void Back::Start() {
  Object().Get<Button>()->onClick.Connect(*this, [] { Scenes::Load("main"); });
}

void ExamplePay::Awake() {
  text_ = Child<Text>("Result");
  Bind("BtnPay", &ExamplePay::Pay);
}

void ExamplePay::Start() { VorReceive::GetInstance()->initPayListener(this); }

// One tap does one thing: without a login it starts just that, and the player must tap again to
// pay.
void ExamplePay::Pay() {
  const Ref<VorReceive> bridge = VorReceive::GetInstance();
  if (bridge->isLogin) {
    bridge->Pay(1, "banana", "banana", "这是一根香蕉");
  } else {
    bridge->Login();
  }
}

// Codes other than 0 and 1 are ignored without a log. Each paid order adds a "1" to the label, so
// the digits tally the payments, and the order is then reported as delivered by its id.
void ExamplePay::PayResult(int code, const std::string& /*productId*/, const std::string& orderId) {
  if (code == kPaymentFailed) Debug::Log("支付失败");
  if (code != kPaid) return;
  text_->SetText(text_->GetText() + "1");
  VorReceive::GetInstance()->setPropDeliveredComplete(orderId);
  Debug::Log("支付成功");
}

void ExampleGift::Awake() {
  inputField_ = Child<InputField>("InputField");
  textmsg_ = Child<Text>("Result");
  Bind("BtnGift", &ExampleGift::GetGift);
}

void ExampleGift::Start() { VorReceive::GetInstance()->initGiftListener(this); }
void ExampleGift::GetGift() { VorReceive::GetInstance()->Gift(inputField_->GetText()); }

// A count of 1 or more is a success; zero and negative numbers show the failure text.
void ExampleGift::onRedeemResult(int propNumber, const std::string& /*propType*/, const std::string& /*msg*/) {
  const std::string result = propNumber >= 1 ? "道具下放成功" : "道具下放失败";
  textmsg_->SetText(result);
  Debug::Log("{}", result);
}

void ExamplequeryGameDate::Start() { VorReceive::GetInstance()->initQueryGameDataListener(this); }
void ExamplequeryGameDate::queryGameDate(const std::string& url) { VorReceive::GetInstance()->queryGameData(url); }

void ExampleQuit::Start() {
  Bind("Quitbtn", [] {
    const Ref<VorReceive> bridge = VorReceive::GetInstance();
    if (!bridge->isSupportExit()) bridge->Exit();
  });
}

// The callbacks look the ad listener up at the tap, not here, so it need not exist yet when this
// scene wakes.
void ExampleAdButtons::Awake() {
  Bind("BtnVideo", [] { ExampleAd::Instance()->ShowRewardedVideo(); });
  Bind("BtnInterstitial", [] { ExampleAd::Instance()->ShowInterstitial(); });
  Bind("BtnBanner", [] { ExampleAd::Instance()->ShowBanner(); });
}

}  // namespace qm
