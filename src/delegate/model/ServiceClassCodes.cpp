/*
 * Keeps the four codes in a constant static array, so the returned view never dangles.
 */
#include "delegate/model/ServiceClassCodes.hpp"

#include <array>

namespace delegate::model {

namespace {

constexpr std::array<std::string_view, 4> kServiceClassCodes = {"200", "220", "225", "280"};

}  // namespace

std::span<const std::string_view> ServiceClassCodes::getServiceClassCodesList() noexcept {
  return kServiceClassCodes;
}

}  // namespace delegate::model
