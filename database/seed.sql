-- A small sample of real US routing numbers (public numbers of the Federal Reserve Banks and
-- of large banks), enough for the demo and the tests. database/README.md shows how to load
-- the full Federal Reserve directory in their place.
BEGIN;
INSERT INTO aba_table (RoutingNumber) VALUES
  ('011000015'),  -- Federal Reserve Bank of Boston
  ('021001208'),  -- Federal Reserve Bank of New York
  ('031000040'),  -- Federal Reserve Bank of Philadelphia
  ('041000014'),  -- Federal Reserve Bank of Cleveland
  ('051000033'),  -- Federal Reserve Bank of Richmond
  ('061000146'),  -- Federal Reserve Bank of Atlanta
  ('071000301'),  -- Federal Reserve Bank of Chicago
  ('081000045'),  -- Federal Reserve Bank of St. Louis
  ('091000080'),  -- Federal Reserve Bank of Minneapolis
  ('101000048'),  -- Federal Reserve Bank of Kansas City
  ('111000038'),  -- Federal Reserve Bank of Dallas
  ('121000374'),  -- Federal Reserve Bank of San Francisco
  ('011000138'),  -- Bank of America
  ('026009593'),  -- Bank of America
  ('111000025'),  -- Bank of America
  ('121000358'),  -- Bank of America
  ('021000089'),  -- Citibank
  ('021000021'),  -- JPMorgan Chase Bank
  ('071000013'),  -- JPMorgan Chase Bank
  ('322271627'),  -- JPMorgan Chase Bank
  ('021000018'),  -- The Bank of New York Mellon
  ('043000096'),  -- PNC Bank
  ('031201360'),  -- TD Bank
  ('091000019'),  -- Wells Fargo Bank
  ('121000248');  -- Wells Fargo Bank
COMMIT;
