#pragma once
// The standard entry class codes the batch-header rules accept.
// Deprecated: the batch-header layouts declare the codes the reader admits; only the
// batch-header rules still read this list. It holds IAT but not DNE.
#include <span>
#include <string_view>

namespace delegate::model {

class SecCodes {
 public:
  SecCodes() = delete;

  // ARC, BOC, CCD, COR, CIE, CTX, IAT, POP, POS, PPD, RCK, TEL, WEB, in this order.
  static std::span<const std::string_view> getSecCodesList() noexcept;
};

}  // namespace delegate::model
