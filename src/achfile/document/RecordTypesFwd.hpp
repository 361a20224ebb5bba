#pragma once
// The record classes the document holds, declared only: the document owns them
// and never looks inside, except for a batch header's standard entry class code.

namespace achfile::domain {
class ACHRecord;
class FileHeader;
class FileControl;
class BatchHeader;
class BatchControl;
class EntryDetail;
namespace addenda {
class AddendaRecord;
}
}  // namespace achfile::domain
