/*
 * Keeps the accepted codes in a constant array with static storage, so the returned view stays
 * valid for the whole run.
 */
#include "delegate/model/SecCodes.hpp"

#include <array>

namespace delegate::model {

namespace {

constexpr std::array<std::string_view, 13> kSecCodes = {"ARC", "BOC", "CCD", "COR", "CIE", "CTX", "IAT",
                                                        "POP", "POS", "PPD", "RCK", "TEL", "WEB"};

}  // namespace

std::span<const std::string_view> SecCodes::getSecCodesList() noexcept { return kSecCodes; }

}  // namespace delegate::model
