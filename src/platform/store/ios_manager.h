// Takes the purchase results and notices that the iOS side sends, by method name, to the object "IOSManager".
#pragma once

#include <string>
#include <vector>

#include "engine/core/statics.h"
#include "engine/scene/component.h"

namespace qm {

class IOSManager final : public Component, public Published<IOSManager> {
 public:
  // Notes the purchase that the next result is for, unless one is under way.
  void Pay(const std::string& skuID);
  void InitIap();
  Routine InitProductInfo();

  // The store kit is not linked, so these have nobody to ask.
  void GoToCommnet() {}
  bool IsProductVailable() const { return false; }
  void RequstALLProductInfo() {}
  void PaySuccessReport(const std::string& /*report*/) {}
  void RequestRestore() {}

  // The native side's messages.
  void IOSToU(const std::string& text);
  void ShowProductList(const std::string& text) { productInfo.push_back(text); }
  void ProvideContent(const std::string& text);
  void BuyProcuctPurchasingCallBack(const std::string& /*text*/) {}
  void BuyProcuctSucessCallBack(const std::string& text);
  void BuyProcuctFailedCallBack(const std::string& text);
  void Restore(const std::string& text);
  void OCCallIDFA(const std::string& idfa);

  std::string playSkuID;
  bool isPay = false;
  std::vector<std::string> productInfo;

 private:
  void Awake() override { Publish(this); }
  void Start() override { InitIap(); }
  bool OnMessage(std::string_view method, const std::string& text) override;
};

}  // namespace qm
