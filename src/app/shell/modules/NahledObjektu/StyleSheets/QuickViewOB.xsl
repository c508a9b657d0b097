<?xml version="1.0" encoding="UTF-8"?>
<!-- The quick view of an object: the page that the template's rich frame
     shows from the object's data slice (DataSlices/OB.xml). -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
 <xsl:output method="html" encoding="UTF-8"/>
 <xsl:template match="/">
  <html>
   <body style="font-family: sans-serif; font-size: 9pt">
    <xsl:for-each select="//record">
     <h3><xsl:value-of select="nazev_objct"/></h3>
     <table cellspacing="2">
      <tr><td><b>Druh</b></td><td><xsl:value-of select="nazev_tridy"/></td></tr>
      <tr><td><b>Číslo</b></td><td><xsl:value-of select="cislo_objct"/></td></tr>
      <tr><td><b>Další název</b></td><td><xsl:value-of select="nazev_ext_objct"/></td></tr>
      <tr><td><b>Vytvořeno</b></td><td><xsl:value-of select="dat_create_objct"/></td></tr>
      <tr><td><b>Změněno</b></td><td><xsl:value-of select="dat_modif_objct"/></td></tr>
     </table>
     <p><xsl:value-of select="text_objct"/></p>
    </xsl:for-each>
   </body>
  </html>
 </xsl:template>
</xsl:stylesheet>
