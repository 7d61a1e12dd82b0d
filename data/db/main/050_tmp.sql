-- The value distribution of one measure over a range of drawings, written by the
-- frequency routines and the statistics windows: one row per distinct value
-- (value, count, share such as "25.00%"), then the summary rows "Total",
-- "Max Frequency", "Min Frequency", "Max", "Min" and "Average" with their value
-- in the second field. Emptied before every use; addressed by position.
CREATE TABLE tmp (
  "Value"     TEXT,
  "Frequency" TEXT,
  "Percent"   TEXT
);
