-- One filter per row. Every Filters table, in the main database and in each
-- filter-set database, has these eleven columns in this order: filter sets are
-- copied column by column by position.
CREATE TABLE Filters (
  "ID"                INTEGER,
  "Checked"           TEXT,
  "Condition_Type"    TEXT,
  "Condition_Caption" TEXT,
  "Condition_Name"    TEXT,
  "Condition"         TEXT,
  "Condition_Tag"     TEXT,
  "IncludePos"        TEXT,
  "HoldRemove"        TEXT,
  "Condition_Memo"    TEXT,
  "Condition_Note"    TEXT  -- a free note on the filter: no command reads it, copies carry it
);
