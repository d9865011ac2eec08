#pragma once

#include "xelor/analytics/sdk/EnumBase.h"

namespace zandle::xelor::analytics::sdk {

// How a purchase ended. A closed enum: its members are the only ones and are compared by identity.
class TransactionResult final : public EnumBase {
 public:
  static const TransactionResult Success;
  static const TransactionResult Cancel;
  static const TransactionResult FailPayment;
  static const TransactionResult FailTechnical;

  TransactionResult(const TransactionResult&) = delete;
  TransactionResult& operator=(const TransactionResult&) = delete;

 private:
  TransactionResult(const char* text, int number) : EnumBase(text, number) {}
};

inline const TransactionResult TransactionResult::Success{"Success", 0};
inline const TransactionResult TransactionResult::Cancel{"Cancel", 0};
inline const TransactionResult TransactionResult::FailPayment{"FailPayment", 0};
inline const TransactionResult TransactionResult::FailTechnical{"FailTechnical", 0};

}  // namespace zandle::xelor::analytics::sdk
