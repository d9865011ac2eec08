/*
 * Defines a fixed set of named constants, each a single object whose address is its identity. The
 * private constructor keeps other code from adding members, and callers pass them by reference or
 * pointer.
 */
#pragma once

#include "xelor/analytics/sdk/EnumBase.h"

namespace zandle::xelor::analytics::sdk {

// The kind of a viral event. A closed enum: its members are the only ones and are compared by identity.
class ViralType final : public EnumBase {
 public:
  static const ViralType Invite;
  static const ViralType Gift;
  static const ViralType AskGift;
  static const ViralType Post;
  static const ViralType Message;
  static const ViralType Request;
  static const ViralType Count;
  static const ViralType News;
  static const ViralType Ticker;

  // A copy would have its own address and match no member when compared by identity.
  ViralType(const ViralType&) = delete;
  ViralType& operator=(const ViralType&) = delete;

 private:
  ViralType(const char* text, int number) : EnumBase(text, number) {}
};

// Every member carries the number 0, so the number cannot tell them apart; use the address or the
// text. Being inline, each is one object across all translation units.
inline const ViralType ViralType::Invite{"Invite", 0};
inline const ViralType ViralType::Gift{"Gift", 0};
inline const ViralType ViralType::AskGift{"AskGift", 0};
inline const ViralType ViralType::Post{"Post", 0};
inline const ViralType ViralType::Message{"Message", 0};
inline const ViralType ViralType::Request{"Request", 0};
inline const ViralType ViralType::Count{"Count", 0};
inline const ViralType ViralType::News{"News", 0};
inline const ViralType ViralType::Ticker{"Ticker", 0};

}  // namespace zandle::xelor::analytics::sdk
