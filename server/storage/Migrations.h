// The versioned schema. Each migration runs once, in order, recorded in schema_migrations.
#pragma once

#include "server/storage/Transaction.h"

namespace cv {

// Applies every migration newer than the database's version; returns the version reached.
std::int64_t ApplyMigrations(Transaction& tx);
std::int64_t LatestSchemaVersion();

}  // namespace cv
