-- The catalogue as it ships. Column order: Groups, Country_State, Lottery_Name,
-- From, Match, Bouns, Lottery_File, PB_Max, Des.
INSERT INTO lottery VALUES
 ('United States', 'Multi-State', 'Powerball-PB553', 55, 5, 1, 'PowerballPB553.Txt', 39, 'Poweball'),
 ('United States', 'Multi-State', 'Powerball', 69, 5, 1, 'Powerball.Txt', 26, 'Powerball'),
 ('United States', 'Multi-State', 'Mega Millions', 70, 5, 1, 'MegaMillions.Txt', 25, 'Mega Ball'),
 ('United States', 'Multi-State', 'Lucky for Life', 48, 5, 1, 'LuckyforLife.Txt', 18, 'Lucky Ball'),
 ('United States', 'California', 'SuperLotto Plus', 47, 5, 1, 'SuperLottoPlus.Txt', 27, 'Mega'),
 ('United States', 'California', 'Fantasy 5', 39, 5, 0, 'CAFantasy5.Txt', 0, ''),
 ('United States', 'Florida', 'Florida Lotto', 53, 6, 0, 'FloridaLotto.Txt', 0, ''),
 ('United States', 'New York', 'New York Lotto', 59, 6, 1, 'NewYorkLotto.Txt', 59, 'Bonus'),
 ('United States', 'Texas', 'Lotto Texas', 54, 6, 0, 'LottoTexas.Txt', 0, ''),
 ('United States', 'Texas', 'Cash Five', 35, 5, 0, 'TXCashFive.Txt', 0, ''),
 ('Other', 'Canada', 'Lotto 6-49', 49, 6, 1, 'Lotto649.Txt', 49, 'Bonus'),
 ('Other', 'United Kingdom', 'UK Lotto', 59, 6, 1, 'UKLotto.Txt', 59, 'Bonus'),
 ('Other', 'Germany', 'Lotto 6aus49', 49, 6, 0, 'Lotto6aus49.Txt', 0, ''),
 ('Other', 'Australia', 'Oz Lotto', 47, 7, 0, 'OzLotto.Txt', 0, ''),
 ('Other', 'Italy', 'Keno 20-80', 80, 20, 0, 'Keno2080.Txt', 0, '');
