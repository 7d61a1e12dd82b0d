-- The report of the last completed filtering run: one row per checked filter
-- (its number from 1, its caption, the tickets that did not meet it), a row of
-- "=" signs, then the totals "Total Selected", "Total Tickets", "Total Passed"
-- and "Total Faild" with no number. Written by position, every value a text.
CREATE TABLE FilterReport (
  "No"      TEXT,
  "Filter"  TEXT,
  "Tickets" TEXT
);
