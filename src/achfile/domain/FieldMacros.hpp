#pragma once
// A stored record field: the optional member, its getter and its setter, which stores the value
// and answers the record so calls chain. The class declares `using Self = ClassName;`.
#include <optional>
#include <utility>

#define ACHFILE_FIELD_THEN(Type, member, Name, afterSet)                            \
 public:                                                                            \
  const std::optional<Type>& get##Name() const noexcept { return member##_; }       \
  Self& set##Name(std::optional<Type> value) {                                      \
    member##_ = std::move(value);                                                   \
    afterSet;                                                                       \
    return *this;                                                                   \
  }                                                                                 \
                                                                                    \
 private:                                                                           \
  std::optional<Type> member##_;

#define ACHFILE_FIELD(Type, member, Name) ACHFILE_FIELD_THEN(Type, member, Name, (void)0)

// A date field: its setter notes that the record's dates no longer are as read (ACHRecord).
#define ACHFILE_DATE_FIELD(member, Name) ACHFILE_FIELD_THEN(util::types::Date, member, Name, noteDateSet())
