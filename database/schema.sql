-- The routing-number directory: one row per listed routing number (nine digits as text).
-- The tool only asks whether a row exists, by exact match or by prefix (LIKE 'prefix%'),
-- and switches case-sensitive LIKE on, so this key's plain index serves both queries.
CREATE TABLE IF NOT EXISTS aba_table (
  RoutingNumber TEXT NOT NULL PRIMARY KEY
) WITHOUT ROWID;
