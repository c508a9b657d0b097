SELECT * FROM (\r
SELECT * FROM t WHERE a=1\r
)\r
 WHERE \r
(b=2)