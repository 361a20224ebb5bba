#pragma once
// The reference-database client: whether a routing number, or a prefix of one, is listed.
#include <string_view>

namespace util::db {

class DatabaseClient {
 public:
  virtual ~DatabaseClient() = default;

  // Whether the directory lists exactly this routing number. A blank argument answers
  // false without a query. Fails with DatabaseException.
  virtual bool abaFound(std::string_view routingNumber) = 0;
  // Whether some listed routing number begins with the prefix (taken as a LIKE pattern
  // as it is). A blank argument answers false without a query. Fails with DatabaseException.
  virtual bool abaFoundLike(std::string_view prefix) = 0;
};

}  // namespace util::db
