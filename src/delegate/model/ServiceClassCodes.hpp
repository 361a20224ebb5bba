#pragma once
// The service class codes a batch may carry: mixed debits and credits, credits only,
// debits only, automated accounting advices.
#include <span>
#include <string_view>

namespace delegate::model {

class ServiceClassCodes {
 public:
  ServiceClassCodes() = delete;

  // 200, 220, 225, 280, in this order.
  static std::span<const std::string_view> getServiceClassCodesList() noexcept;
};

}  // namespace delegate::model
