BEGIN
  Declare Users Clob default "";
  Declare Sep Char(2) default "";
  FOR uzivatele as cursor for select * from usertab where category = chr(categ_user) do
    IF GET_MEMBERSHIP(uzivatele.logname, CATEG_USER, "_LUMRA_MASTER.Author", CATEG_ROLE, TRUE) THEN
      SET Users = Users + sep + uzivatele.logname;
      SET Sep = ", ";
    END IF;
  END FOR;
  SET :Result = Users;
END