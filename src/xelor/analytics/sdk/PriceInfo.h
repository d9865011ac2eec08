/*
 * Plain record of three monetary figures and a currency text. The figures are independent: no
 * setter recomputes another, and no sign or range is checked.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

namespace zandle::xelor::analytics::sdk {

class PriceInfo {
 public:
  // The defaults are positional, so naming a currency means passing the tax too, as in (9.99, 1,
  // 0, "EUR").
  PriceInfo(double price, double amount, double taxAmount = 0, std::string currencyCode = "USD")
      : price_(price), amount_(amount), taxAmount_(taxAmount), currencyCode_(std::move(currencyCode)) {}

  double price() const { return price_; }
  void setPrice(double price) { price_ = price; }
  double amount() const { return amount_; }
  void setAmount(double amount) { amount_ = amount; }
  double taxAmount() const { return taxAmount_; }
  void setTaxAmount(double taxAmount) { taxAmount_ = taxAmount; }
  const std::string& currencyCode() const { return currencyCode_; }
  void setCurrencyCode(std::string currencyCode) { currencyCode_ = std::move(currencyCode); }

  // Copies every figure and the currency, giving an object that changes independently of this one.
  std::shared_ptr<PriceInfo> clone() const { return std::make_shared<PriceInfo>(*this); }

 private:
  double price_;
  double amount_;
  double taxAmount_;
  std::string currencyCode_;
};

}  // namespace zandle::xelor::analytics::sdk
