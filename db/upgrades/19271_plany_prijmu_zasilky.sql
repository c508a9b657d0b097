-- Rutiny, které přijímací program volá u každé zásilky (dokončení, zápis
-- adresátů) a ukládání každého nového objektu (kontrola integrity, práva),
-- si drží obecné plány svých příkazů: sezení čtenáře klienta plánuje pro
-- hodnoty a volané rutiny by jinak plánovaly každý příkaz při každém
-- volání. Tytéž odpovědi.

ALTER FUNCTION Email_receive_finish(text, bigint, text) SET plan_cache_mode = force_generic_plan;
ALTER PROCEDURE Email_Uloz_Adresaty(bigint, boolean, text) SET plan_cache_mode = force_generic_plan;
ALTER PROCEDURE ICOBJ(bigint, text) SET plan_cache_mode = force_generic_plan;
ALTER PROCEDURE Rights_init_object(bigint, bigint, bigint) SET plan_cache_mode = force_generic_plan;
