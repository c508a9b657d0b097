SELECT
id AS cislo FROM dokument