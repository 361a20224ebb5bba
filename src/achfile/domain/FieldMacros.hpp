#pragma once
// A stored record field: the optional member, its getter and its setter, which stores the value
// and answers the record so calls chain. The class declares `using Self = ClassName;`.
#include <optional>
#include <utility>

#define ACHFILE_FIELD(Type, member, Name)                                           \
 public:                                                                            \
  const std::optional<Type>& get##Name() const noexcept { return member##_; }       \
  Self& set##Name(std::optional<Type> value) {                                      \
    member##_ = std::move(value);                                                   \
    return *this;                                                                   \
  }                                                                                 \
                                                                                    \
 private:                                                                           \
  std::optional<Type> member##_;
