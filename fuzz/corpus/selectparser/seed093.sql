SELECT * FROM (\r
SELECT * FROM t ORDER BY a\r
)\r
 WHERE \r
(b=2)\r
 ORDER BY b