-- The lottery catalogue.
CREATE TABLE lottery (
  "Groups"        TEXT,
  "Country_State" TEXT,
  "Lottery_Name"  TEXT,
  "From"          INTEGER,
  "Match"         INTEGER,
  "Bouns"         INTEGER,
  "Lottery_File"  TEXT,
  "PB_Max"        INTEGER,
  "Des"           TEXT
);
