/*
 * Routes native messages by name through a table of member functions, and ties each purchase
 * result to the product noted beforehand. Pay stores the product in playSkuID and raises isPay; a
 * success or failure message lowers it again. A success is handed to AndroidManager, so both
 * platforms share one path for counting and granting.
 */
#include "platform/store/ios_manager.h"

#include "engine/core/debug.h"
#include "engine/core/environment.h"
#include "platform/store/android_manager.h"
#include "platform/top_window.h"

namespace qm {

namespace {

constexpr float kProductInfoWait = 5;

// The names must match the native side's spelling letter for letter, odd spellings included, or
// the message goes unheard.
constexpr std::pair<std::string_view, void (IOSManager::*)(const std::string&)> kMessages[] = {
    {"IOSToU", &IOSManager::IOSToU},
    {"ShowProductList", &IOSManager::ShowProductList},
    {"ProvideContent", &IOSManager::ProvideContent},
    {"BuyProcuctPurchasingCallBack", &IOSManager::BuyProcuctPurchasingCallBack},
    {"BuyProcuctSucessCallBack", &IOSManager::BuyProcuctSucessCallBack},
    {"BuyProcuctFailedCallBack", &IOSManager::BuyProcuctFailedCallBack},
    {"Restore", &IOSManager::Restore},
    {"OCCallIDFA", &IOSManager::OCCallIDFA},
};

}  // namespace

bool IOSManager::OnMessage(std::string_view method, const std::string& text) {
  for (const auto& [name, hear] : kMessages) {
    if (name != method) continue;
    (this->*hear)(text);
    return true;
  }
  // Tells the caller that the message is not one of this object's.
  return false;
}

void IOSManager::Pay(const std::string& skuID) {
  // The exchange raises the flag and tests its old value in one step. While a purchase is open, a
  // second call changes nothing, so the pending result still belongs to the first product.
  if (!std::exchange(isPay, true)) playSkuID = skuID;
}

void IOSManager::InitIap() {
  if (Env().platform == PlatformKind::IPhone) Debug::Log("初始化InitIAPManager");
}

Routine IOSManager::InitProductInfo() { co_await Seconds(kProductInfoWait); }

void IOSManager::IOSToU(const std::string& text) { Debug::Log("[MsgFrom ios]{}", text); }
void IOSManager::ProvideContent(const std::string& text) { Debug::Log("[MsgFrom ios]proivideContent : {}", text); }
void IOSManager::OCCallIDFA(const std::string& idfa) { Debug::Log("IOSManager::OCCallIDFA: {}", idfa); }

// The product comes from playSkuID; the message's text is just logged. AndroidManager must have
// been created by then.
void IOSManager::BuyProcuctSucessCallBack(const std::string& text) {
  isPay = false;
  Debug::Log(" ===========  BuyProcuctSucessCallBack   {}", text);
  AndroidManager::Instance()->onPurchaseSuccess(playSkuID);
}

// Lowers isPay so that the next Pay is accepted, and closes the loading window if it is the top
// one in its layer. Nothing is granted.
void IOSManager::BuyProcuctFailedCallBack(const std::string& /*text*/) {
  CloseIfOnTop("ShopLoadingWindow", UIType::TopBar);
  Debug::Log(" ===========  BuyProcuctFailedCallBack   ");
  isPay = false;
}

void IOSManager::Restore(const std::string& text) {
  Debug::Log("IOSManager::Restore(): {}", text);
  BuyProcuctSucessCallBack(text);
}

}  // namespace qm
