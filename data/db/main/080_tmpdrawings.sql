-- The drawings of the Filters Assistant's range, oldest first: the drawing's
-- label (the text of its drawings-file line before the first blank) and its
-- numbers text (the rest of the line). Emptied and refilled on every range
-- change; addressed by position.
CREATE TABLE tmpDrawings (
  "Drawing" TEXT,
  "Numbers" TEXT
);
