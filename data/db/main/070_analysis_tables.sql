-- The analysis tables of the statistics window, one per page. Every field is a
-- text addressed by its position: field 0 the drawing's label and field 1 its
-- numbers text as the drawings file holds them (Locked Number: the number and
-- its companion lists instead), the page's measures after them. The column names
-- are the grids' column titles. Emptied and refilled at every analysis; rows read
-- back in the order they were written.

-- Base: twenty-six measures of each drawing.
CREATE TABLE ComprehensiveAnalyze (
  "Drawing"           TEXT,
  "Numbers"           TEXT,
  "Odd"               TEXT,
  "Even"              TEXT,
  "High"              TEXT,
  "Low"               TEXT,
  "Prime"             TEXT,
  "Sum"               TEXT,
  "Average"           TEXT,
  "Unit Sum"          TEXT,
  "Units"             TEXT,
  "Successive"        TEXT,
  "Successive Groups" TEXT,
  "Odd Successive"    TEXT,
  "Even Successive"   TEXT,
  "Smallest"          TEXT,
  "Largest"           TEXT,
  "First-Last"        TEXT,
  "Max Distance"      TEXT,
  "Avg Distance"      TEXT,
  "Distances"         TEXT,
  "AC"                TEXT,
  "Repeats"           TEXT,
  "Sum Odd-Even"      TEXT,
  "Unit Groups"       TEXT,
  "Decade Groups"     TEXT,
  "Decades"           TEXT,
  "Same Units"        TEXT
);

-- Drawings Distributing: the drawn numbers on a line of 80 columns.
CREATE TABLE DrawingsDistributing (
  "Drawing" TEXT,
  "Numbers" TEXT,
  "01"      TEXT,
  "02"      TEXT,
  "03"      TEXT,
  "04"      TEXT,
  "05"      TEXT,
  "06"      TEXT,
  "07"      TEXT,
  "08"      TEXT,
  "09"      TEXT,
  "10"      TEXT,
  "11"      TEXT,
  "12"      TEXT,
  "13"      TEXT,
  "14"      TEXT,
  "15"      TEXT,
  "16"      TEXT,
  "17"      TEXT,
  "18"      TEXT,
  "19"      TEXT,
  "20"      TEXT,
  "21"      TEXT,
  "22"      TEXT,
  "23"      TEXT,
  "24"      TEXT,
  "25"      TEXT,
  "26"      TEXT,
  "27"      TEXT,
  "28"      TEXT,
  "29"      TEXT,
  "30"      TEXT,
  "31"      TEXT,
  "32"      TEXT,
  "33"      TEXT,
  "34"      TEXT,
  "35"      TEXT,
  "36"      TEXT,
  "37"      TEXT,
  "38"      TEXT,
  "39"      TEXT,
  "40"      TEXT,
  "41"      TEXT,
  "42"      TEXT,
  "43"      TEXT,
  "44"      TEXT,
  "45"      TEXT,
  "46"      TEXT,
  "47"      TEXT,
  "48"      TEXT,
  "49"      TEXT,
  "50"      TEXT,
  "51"      TEXT,
  "52"      TEXT,
  "53"      TEXT,
  "54"      TEXT,
  "55"      TEXT,
  "56"      TEXT,
  "57"      TEXT,
  "58"      TEXT,
  "59"      TEXT,
  "60"      TEXT,
  "61"      TEXT,
  "62"      TEXT,
  "63"      TEXT,
  "64"      TEXT,
  "65"      TEXT,
  "66"      TEXT,
  "67"      TEXT,
  "68"      TEXT,
  "69"      TEXT,
  "70"      TEXT,
  "71"      TEXT,
  "72"      TEXT,
  "73"      TEXT,
  "74"      TEXT,
  "75"      TEXT,
  "76"      TEXT,
  "77"      TEXT,
  "78"      TEXT,
  "79"      TEXT,
  "80"      TEXT
);

-- Drawings: the number at each ticked position, up to the twenty positions of the
-- largest lottery of the catalogue.
CREATE TABLE DrawingsNumber (
  "Drawing" TEXT,
  "Numbers" TEXT,
  "Pos 1"   TEXT,
  "Pos 2"   TEXT,
  "Pos 3"   TEXT,
  "Pos 4"   TEXT,
  "Pos 5"   TEXT,
  "Pos 6"   TEXT,
  "Pos 7"   TEXT,
  "Pos 8"   TEXT,
  "Pos 9"   TEXT,
  "Pos 10"  TEXT,
  "Pos 11"  TEXT,
  "Pos 12"  TEXT,
  "Pos 13"  TEXT,
  "Pos 14"  TEXT,
  "Pos 15"  TEXT,
  "Pos 16"  TEXT,
  "Pos 17"  TEXT,
  "Pos 18"  TEXT,
  "Pos 19"  TEXT,
  "Pos 20"  TEXT
);

-- Hot-Cold: the groups of the drawings before each one and its hits in them, and a
-- closing "Next Drawing" row.
CREATE TABLE hotcold (
  "Drawing"     TEXT,
  "Numbers"     TEXT,
  "Hot"         TEXT,
  "Cold"        TEXT,
  "Middle"      TEXT,
  "Hot Hits"    TEXT,
  "Cold Hits"   TEXT,
  "Middle Hits" TEXT
);

-- Odd-Even.
CREATE TABLE OddEven (
  "Drawing"      TEXT,
  "Numbers"      TEXT,
  "Odd Numbers"  TEXT,
  "Even Numbers" TEXT,
  "Odd"          TEXT,
  "Even"         TEXT,
  "Odd Sum"      TEXT,
  "Even Sum"     TEXT,
  "Pattern"      TEXT
);

-- Low-High.
CREATE TABLE BigSmall (
  "Drawing"      TEXT,
  "Numbers"      TEXT,
  "Low Numbers"  TEXT,
  "High Numbers" TEXT,
  "Low"          TEXT,
  "High"         TEXT,
  "Low Sum"      TEXT,
  "High Sum"     TEXT,
  "Pattern"      TEXT
);

-- Successive.
CREATE TABLE BeJoined (
  "Drawing"         TEXT,
  "Numbers"         TEXT,
  "Successive"      TEXT,
  "Groups"          TEXT,
  "Odd Successive"  TEXT,
  "Even Successive" TEXT
);

-- Sum.
CREATE TABLE SumA (
  "Drawing"       TEXT,
  "Numbers"       TEXT,
  "Sum"           TEXT,
  "High Sum"      TEXT,
  "Low Sum"       TEXT,
  "Odd Sum"       TEXT,
  "Even Sum"      TEXT,
  "Prime Sum"     TEXT,
  "Unit Sum"      TEXT,
  "Sum Digits"    TEXT,
  "Number Digits" TEXT
);

-- Distance.
CREATE TABLE Apart (
  "Drawing"      TEXT,
  "Numbers"      TEXT,
  "First-Last"   TEXT,
  "Max Distance" TEXT,
  "Avg Distance" TEXT,
  "Distances"    TEXT
);

-- Range: one count per range; the columns of the ranges in use are retitled and
-- the others, whose titles begin with "Tmp", are hidden.
CREATE TABLE IntervalA (
  "Drawing" TEXT,
  "Numbers" TEXT,
  "Tmp1"    TEXT,
  "Tmp2"    TEXT,
  "Tmp3"    TEXT,
  "Tmp4"    TEXT,
  "Tmp5"    TEXT,
  "Tmp6"    TEXT,
  "Tmp7"    TEXT,
  "Tmp8"    TEXT,
  "Tmp9"    TEXT,
  "Tmp10"   TEXT,
  "Tmp11"   TEXT,
  "Tmp12"   TEXT,
  "Tmp13"   TEXT,
  "Tmp14"   TEXT,
  "Tmp15"   TEXT
);

-- AC.
CREATE TABLE ACA (
  "Drawing" TEXT,
  "Numbers" TEXT,
  "AC"      TEXT
);

-- Divided: the remainder counts joined, then one count per remainder (divisors up
-- to 10; the columns past the divisor are hidden).
CREATE TABLE Residue (
  "Drawing"    TEXT,
  "Numbers"    TEXT,
  "Remainders" TEXT,
  "Rem 0"      TEXT,
  "Rem 1"      TEXT,
  "Rem 2"      TEXT,
  "Rem 3"      TEXT,
  "Rem 4"      TEXT,
  "Rem 5"      TEXT,
  "Rem 6"      TEXT,
  "Rem 7"      TEXT,
  "Rem 8"      TEXT,
  "Rem 9"      TEXT
);

-- Multiple: the class counts joined, then one count per class.
CREATE TABLE Multiple (
  "Drawing" TEXT,
  "Numbers" TEXT,
  "Classes" TEXT,
  "Of 7"    TEXT,
  "Of 5"    TEXT,
  "Of 3"    TEXT,
  "Of 2"    TEXT,
  "Others"  TEXT
);

-- Locked Number: one row per number, with the numbers drawn together with it never,
-- once, twice, three times and four times or more; the last three are never written.
CREATE TABLE AppearCount (
  "Number"       TEXT,
  "Never"        TEXT,
  "Once"         TEXT,
  "Twice"        TEXT,
  "Three Times"  TEXT,
  "Four Or More" TEXT,
  "Spare 1"      TEXT,
  "Spare 2"      TEXT,
  "Spare 3"      TEXT
);

-- Prior Drawings: numbers repeated from each of the four drawings before, and from
-- the last two to five together.
CREATE TABLE BeforeDrawings (
  "Drawing" TEXT,
  "Numbers" TEXT,
  "Prior 1" TEXT,
  "Prior 2" TEXT,
  "Prior 3" TEXT,
  "Prior 4" TEXT,
  "Last 2"  TEXT,
  "Last 3"  TEXT,
  "Last 4"  TEXT,
  "Last 5"  TEXT
);

-- Units Number: digit counts, unit-digit counts and sixteen unit-digit measures.
CREATE TABLE UnitsNumbers (
  "Drawing"          TEXT,
  "Numbers"          TEXT,
  "Digit 0"          TEXT,
  "Digit 1"          TEXT,
  "Digit 2"          TEXT,
  "Digit 3"          TEXT,
  "Digit 4"          TEXT,
  "Digit 5"          TEXT,
  "Digit 6"          TEXT,
  "Digit 7"          TEXT,
  "Digit 8"          TEXT,
  "Digit 9"          TEXT,
  "Ends 0"           TEXT,
  "Ends 1"           TEXT,
  "Ends 2"           TEXT,
  "Ends 3"           TEXT,
  "Ends 4"           TEXT,
  "Ends 5"           TEXT,
  "Ends 6"           TEXT,
  "Ends 7"           TEXT,
  "Ends 8"           TEXT,
  "Ends 9"           TEXT,
  "High Units"       TEXT,
  "Odd Digits"       TEXT,
  "Digits 1-4"       TEXT,
  "Rising Units"     TEXT,
  "Mixed Parity"     TEXT,
  "Interchangeable"  TEXT,
  "Digits 123"       TEXT,
  "Even Digits"      TEXT,
  "Even Only"        TEXT,
  "Pairs 123"        TEXT,
  "Successive Units" TEXT,
  "Odd Only"         TEXT,
  "Unit Sum"         TEXT,
  "Units"            TEXT,
  "Unit Groups"      TEXT,
  "Same Units"       TEXT
);
