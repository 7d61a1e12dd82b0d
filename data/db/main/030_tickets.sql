-- The page of the ticket store on show.
CREATE TABLE Tickets (
  "ID"      INTEGER,
  "Tickets" TEXT,
  "Tag"     TEXT
);

-- The tickets that matched the last winnings check.
CREATE TABLE CheckWinning (
  "MatchNo"       INTEGER,
  "TicketNo"      INTEGER,
  "TicketNumbers" TEXT,
  "Matched"       TEXT
);

-- Counts of single numbers, pairs or triples over the ticket store.
CREATE TABLE nsStat (
  "StatNo"      INTEGER,
  "Combination" TEXT,
  "AppearCount" INTEGER,
  "AppearRate"  TEXT
);
