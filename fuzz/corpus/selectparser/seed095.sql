SELECT * FROM t WHERE(a=1)\r
 WHERE \r
(b=2)