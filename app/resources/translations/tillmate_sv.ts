<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About...</source>
        <translation>Om...</translation>
    </message>
    <message>
        <source>Programming tool for the Velmar Kx400 fiscal cash register.
Loads, edits, saves and sends the register&apos;s programming over RS-232.
Velmar</source>
        <translation>Program för programmering av kassaregistret Velmar Kx400.
Läser in, redigerar, sparar och skickar kassans programmering via RS-232.
Velmar</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
</context>
<context>
    <name>CDoubleWidthEdit</name>
    <message>
        <source>At most %1 characters, and a double-width character takes two: the line is full.</source>
        <translation>Högst %1 tecken, och ett tecken med dubbel bredd tar två: raden är full.</translation>
    </message>
    <message>
        <source>Nothing can be typed or erased right after a double-width mark &apos;~&apos;.</source>
        <translation>Direkt efter ett märke för dubbel bredd &apos;~&apos; går det inte att skriva eller radera.</translation>
    </message>
</context>
<context>
    <name>CFilterEdit</name>
    <message>
        <source>This field takes no typing.</source>
        <translation>Det går inte att skriva i det här fältet.</translation>
    </message>
    <message>
        <source>The register cannot print &quot;%1&quot;: it was left out.</source>
        <translation>Kassan kan inte skriva ut &quot;%1&quot;: det utelämnades.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not allowed here.</source>
        <translation>&quot;%1&quot; är inte tillåtet här.</translation>
    </message>
    <message>
        <source>Press the key once for each character.</source>
        <translation>Tryck på tangenten en gång för varje tecken.</translation>
    </message>
    <message>
        <source>At most %1 characters: the field is full.</source>
        <translation>Högst %1 tecken: fältet är fullt.</translation>
    </message>
    <message>
        <source>Not pasted: &quot;%1&quot;.</source>
        <translation>Inte inklistrat: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Up and Down step whole numbers from %1 to %2.</source>
        <translation>Upp och Ned stegar heltal från %1 till %2.</translation>
    </message>
</context>
<context>
    <name>CNumberEdit</name>
    <message>
        <source>This number has no decimals.</source>
        <translation>Talet har inga decimaler.</translation>
    </message>
    <message>
        <source>Only digits, &apos;+&apos; and &apos;-&apos; go here.</source>
        <translation>Här får bara siffror, &apos;+&apos; och &apos;-&apos; stå.</translation>
    </message>
    <message>
        <source>The number already has its decimal separator.</source>
        <translation>Talet har redan sitt decimaltecken.</translation>
    </message>
    <message>
        <source>At most 1 decimal: the number is complete.</source>
        <translation>Högst 1 decimal: talet är fullständigt.</translation>
    </message>
    <message>
        <source>At most %1 decimals: the number is complete.</source>
        <translation>Högst %1 decimaler: talet är fullständigt.</translation>
    </message>
    <message>
        <source>Only digits, &apos;+&apos;, &apos;-&apos; and one &apos;.&apos; or &apos;,&apos; go here.</source>
        <translation>Här får bara siffror, &apos;+&apos;, &apos;-&apos; och ett enda &apos;.&apos; eller &apos;,&apos; stå.</translation>
    </message>
</context>
<context>
    <name>ClipboardCommands</name>
    <message>
        <source>Paste document</source>
        <translation>Klistra in dokument</translation>
    </message>
    <message>
        <source>Paste sheet</source>
        <translation>Klistra in flik</translation>
    </message>
</context>
<context>
    <name>ClipboardStrings</name>
    <message>
        <source>Source data type not valid for this operation.</source>
        <translation>Källdatans typ är inte giltig för den här åtgärden.</translation>
    </message>
    <message>
        <source>Data destination no valid. Copy operation not possible.</source>
        <translation>Ogiltigt mål för data. Kopiering är inte möjlig.</translation>
    </message>
    <message>
        <source>Past operation is possible only between document with same nationality!
Operation not possible!</source>
        <translation>Inklistring går bara mellan dokument för samma land!
Åtgärden är inte möjlig!</translation>
    </message>
    <message>
        <source>It is not possible to copy data from a document version most recently to a document version minus recently.</source>
        <translation>Data kan inte kopieras från en nyare dokumentversion till en äldre.</translation>
    </message>
    <message>
        <source>The Nvr stored into origin document is not compatible with the Nvr of destination document.
It will not transfert.
If you have a recording invoice option enable, the recording invoice buffer will be save.</source>
        <translation>Källdokumentets NVR är inte kompatibel med måldokumentets NVR.
Den överförs inte.
Om fakturaregistrering är påslagen behålls fakturaregistreringens buffert.</translation>
    </message>
    <message>
        <source>The Nvr stored into origin document is not compatible with the Nvr of destination document.
It will not transfert.</source>
        <translation>Källdokumentets NVR är inte kompatibel med måldokumentets NVR.
Den överförs inte.</translation>
    </message>
    <message>
        <source>Verify if the change euro value is correctly pasted.</source>
        <translation>Kontrollera att eurokursen klistrades in rätt.</translation>
    </message>
    <message>
        <source>The data on the clipboard cannot be pasted: %s.
The document is left as it was.</source>
        <translation>Data i urklipp kan inte klistras in: %s.
Dokumentet lämnas som det var.</translation>
    </message>
    <message>
        <source>Conventions can be pasted only between documents of the same version!
Operation not possible!</source>
        <translation>Avtal kan bara klistras in mellan dokument av samma version!
Åtgärden är inte möjlig!</translation>
    </message>
    <message>
        <source>the clipboard no longer holds the data of the last copy</source>
        <translation>urklipp innehåller inte längre data från den senaste kopieringen</translation>
    </message>
    <message>
        <source>Paste the whole document from the clipboard into this document?
It replaces every table, the options, the receipt heading and the Nvr image of this document; its cover stays as it is.
Yes pastes, No leaves the document as it is.</source>
        <translation>Klistra in hela dokumentet från urklipp i det här dokumentet?
Det ersätter alla tabeller, alternativen, kvittohuvudet och dokumentets NVR-avbild; försättsbladet lämnas som det är.
Ja klistrar in, Nej lämnar dokumentet som det är.</translation>
    </message>
    <message>
        <source>The clipboard holds the table of the &quot;%s&quot; page, and another page is on show.
Paste it into the &quot;%s&quot; page of this document?</source>
        <translation>Urklipp innehåller tabellen från sidan &quot;%s&quot;, och en annan sida visas.
Klistra in den på sidan &quot;%s&quot; i det här dokumentet?</translation>
    </message>
    <message>
        <source>The clipboard holds the table of the &quot;%s&quot; page, which this document does not have.
Nothing was pasted.</source>
        <translation>Urklipp innehåller tabellen från sidan &quot;%s&quot;, som det här dokumentet saknar.
Inget klistrades in.</translation>
    </message>
</context>
<context>
    <name>ColumnTitles</name>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Departements</source>
        <translation>Avdelningar</translation>
    </message>
    <message>
        <source>Description 1</source>
        <translation>Benämning 1</translation>
    </message>
    <message>
        <source>Description 2</source>
        <translation>Benämning 2</translation>
    </message>
    <message>
        <source>Price 1</source>
        <translation>Pris 1</translation>
    </message>
    <message>
        <source>Price 2</source>
        <translation>Pris 2</translation>
    </message>
    <message>
        <source>Max amount</source>
        <translation>Maxbelopp</translation>
    </message>
    <message>
        <source>VAT 1</source>
        <translation>Moms 1</translation>
    </message>
    <message>
        <source>VAT 2</source>
        <translation>Moms 2</translation>
    </message>
    <message>
        <source>Single beat</source>
        <translation>Enkelslag</translation>
    </message>
    <message>
        <source>Plu</source>
        <translation>PLU</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Benämning</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Pris</translation>
    </message>
    <message>
        <source>Depart Number</source>
        <translation>Avdelningsnummer</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kund</translation>
    </message>
    <message>
        <source>Company head</source>
        <translation>Företagsnamn</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>C.F./P.VAT</source>
        <translation>Org.nr/Momsreg.nr</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>VAT Code</source>
        <translation>Momskod</translation>
    </message>
    <message>
        <source>Society</source>
        <translation>Företag</translation>
    </message>
    <message>
        <source>Society head</source>
        <translation>Företagsnamn</translation>
    </message>
    <message>
        <source>Unconditional discound [%]</source>
        <translation>Fast rabatt [%]</translation>
    </message>
    <message>
        <source>Convention</source>
        <translation>Avtal</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
    <message>
        <source>VAT Rate</source>
        <translation>Momssats</translation>
    </message>
    <message>
        <source>Rate [%]</source>
        <translation>Sats [%]</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modifierare</translation>
    </message>
    <message>
        <source>Value [%]</source>
        <translation>Värde [%]</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operatör</translation>
    </message>
    <message>
        <source>Name and surname</source>
        <translation>För- och efternamn</translation>
    </message>
    <message>
        <source>Receipt heading</source>
        <translation>Kvittohuvud</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Fält</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meddelanden</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Tecken</translation>
    </message>
</context>
<context>
    <name>ConvStrings</name>
    <message>
        <source>Error VlConv.dll</source>
        <translation>Fel i VlConv.dll</translation>
    </message>
    <message>
        <source>Too many char into control.</source>
        <translation>För många tecken i fältet.</translation>
    </message>
    <message>
        <source>The last char insert is not valid.</source>
        <translation>Det senast inmatade tecknet är ogiltigt.</translation>
    </message>
    <message>
        <source>Erro on the CF or PI code inserted.</source>
        <translation>Fel i det inmatade org.nr eller momsreg.nr.</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Observera!</translation>
    </message>
    <message>
        <source>
Imposibile trovare parola chiave:</source>
        <translation>
Nyckelordet hittades inte:</translation>
    </message>
    <message>
        <source> verificare integrità file di configurazione: </source>
        <translation> kontrollera konfigurationsfilens integritet: </translation>
    </message>
    <message>
        <source>
Dati errati in file di configurazione: %s. Non trovato parola chiave %s. Impossibile caricare dati di configurazione stampante.</source>
        <translation>
Felaktiga data i konfigurationsfilen: %s. Nyckelordet %s hittades inte. Skrivarens konfiguration kan inte läsas in.</translation>
    </message>
    <message>
        <source>Errore dati in file di configurazione</source>
        <translation>Datafel i konfigurationsfilen</translation>
    </message>
    <message>
        <source>
File di configurazione: %s non aperto. Impossibile caricare dati di configurazione stampante.</source>
        <translation>
Konfigurationsfilen %s öppnades inte. Skrivarens konfiguration kan inte läsas in.</translation>
    </message>
    <message>
        <source>
File di debug per CfgFilesApp: %s non aperto. Impossibile caricare dati di configurazione stampante.</source>
        <translation>
Felsökningsfilen för CfgFilesApp: %s öppnades inte. Skrivarens konfiguration kan inte läsas in.</translation>
    </message>
    <message>
        <source>Errore apertura file di debug</source>
        <translation>Fel när felsökningsfilen öppnades</translation>
    </message>
    <message>
        <source>VlConv</source>
        <translation>VlConv</translation>
    </message>
    <message>
        <source>Configuration file %s not open.</source>
        <translation>Konfigurationsfilen %s är inte öppnad.</translation>
    </message>
    <message>
        <source>Configuration file %s has no valid data.</source>
        <translation>Konfigurationsfilen %s har inga giltiga data.</translation>
    </message>
    <message>
        <source>Debug file %s not open.</source>
        <translation>Felsökningsfilen %s är inte öppnad.</translation>
    </message>
    <message>
        <source>Bad size for command %s.  Verify integrity of configuration file %s.</source>
        <translation>Fel storlek för kommandot %s. Kontrollera konfigurationsfilen %s.</translation>
    </message>
    <message>
        <source>Impossible to load option %s. Verify integrity of configuration file %s.</source>
        <translation>Alternativet %s kan inte läsas in. Kontrollera konfigurationsfilen %s.</translation>
    </message>
    <message>
        <source>Impossible to load key word %s. Verify integrity of configuration file %s.</source>
        <translation>Nyckelordet %s kan inte läsas in. Kontrollera konfigurationsfilen %s.</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>DialogCurrency</name>
    <message>
        <source>Currency settings</source>
        <translation>Valutainställningar</translation>
    </message>
    <message>
        <source>Currency type</source>
        <translation>Valutatyp</translation>
    </message>
    <message>
        <source>National currency</source>
        <translation>Nationell valuta</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>Integer/Decimal currency tipe</source>
        <translation>Valuta i heltal/decimaler</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Decimaler</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Heltal</translation>
    </message>
    <message>
        <source>Set the right currency value.</source>
        <translation>Ställ in rätt valutavärde.</translation>
    </message>
</context>
<context>
    <name>DialogInitDevice</name>
    <message>
        <source>Set the device comunication port.</source>
        <translation>Ställ in enhetens kommunikationsport.</translation>
    </message>
    <message>
        <source>Remember to</source>
        <translation>Kom ihåg att</translation>
    </message>
    <message>
        <source>1) Tour On the device.</source>
        <translation>1) Slå på enheten.</translation>
    </message>
    <message>
        <source>2) Set the device comunication port option on serial pc port.</source>
        <translation>2) Ställa enhetens kommunikationsport på seriell PC-port.</translation>
    </message>
    <message>
        <source>Do not show this message again.</source>
        <translation>Visa inte det här meddelandet igen.</translation>
    </message>
</context>
<context>
    <name>DialogNationality</name>
    <message>
        <source>Select the Kx400 nationality version</source>
        <translation>Välj Kx400:ns landsversion</translation>
    </message>
    <message>
        <source>Nationality model</source>
        <translation>Landsmodell</translation>
    </message>
    <message>
        <source>Nationality Selected</source>
        <translation>Valt land</translation>
    </message>
</context>
<context>
    <name>DialogNetworkPort</name>
    <message>
        <source>Type the address of the serial server, such as rfc2217://shop7.example:2000 or tcp://10.0.0.5:4001.</source>
        <translation>Skriv serieserverns adress, till exempel rfc2217://shop7.example:2000 eller tcp://10.0.0.5:4001.</translation>
    </message>
    <message>
        <source> is no network address: write rfc2217://HOST:PORT or tcp://HOST:PORT.</source>
        <translation> är ingen nätverksadress: skriv rfc2217://VÄRD:PORT eller tcp://VÄRD:PORT.</translation>
    </message>
    <message>
        <source>Network port</source>
        <translation>Nätverksport</translation>
    </message>
    <message>
        <source>&amp;Address of the serial server:</source>
        <translation>&amp;Serieserverns adress:</translation>
    </message>
    <message>
        <source>rfc2217://HOST:PORT for ser2net or a device server that sets the line;
tcp://HOST:PORT for a raw server at its own speed (add ?baud=N).
Add ?cts=off for a server that reports no CTS.</source>
        <translation>rfc2217://VÄRD:PORT för ser2net eller en enhetsserver som ställer in linjen;
tcp://VÄRD:PORT för en rå server med egen hastighet (lägg till ?baud=N).
Lägg till ?cts=off för en server som inte rapporterar CTS.</translation>
    </message>
</context>
<context>
    <name>DialogOverlapped</name>
    <message>
        <source>Overlapped data option</source>
        <translation>Överlagring av data</translation>
    </message>
    <message>
        <source>Check it if you want to overlapp the document data on the Kx400 data.
Not check it if you want display the Kx400 data.</source>
        <translation>Markera för att lägga dokumentets data över Kx400:ns data.
Markera inte för att visa Kx400:ns data.</translation>
    </message>
</context>
<context>
    <name>DialogPassword</name>
    <message>
        <source>Password </source>
        <translation>Lösenord </translation>
    </message>
    <message>
        <source>Insert password</source>
        <translation>Ange lösenord</translation>
    </message>
</context>
<context>
    <name>DialogSelectUpgFl</name>
    <message>
        <source>Select file for upgrade operation</source>
        <translation>Välj uppgraderingsfil</translation>
    </message>
    <message>
        <source>Default file name</source>
        <translation>Standardfilnamn</translation>
    </message>
    <message>
        <source>Change file</source>
        <translation>Byt fil</translation>
    </message>
    <message>
        <source>Velmar Printers Upgrade Files (*.psw)</source>
        <translation>Uppgraderingsfiler för Velmar-skrivare (*.psw)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alla filer (*)</translation>
    </message>
</context>
<context>
    <name>DialogStrings</name>
    <message>
        <source>VlDialog.dll</source>
        <translation>VlDialog.dll</translation>
    </message>
    <message>
        <source>No system comunication port are not detected.
Verify if the port are right setting on the system.</source>
        <translation>Ingen kommunikationsport hittades i systemet.
Kontrollera att portarna är rätt inställda.</translation>
    </message>
</context>
<context>
    <name>DialogTableChoice</name>
    <message>
        <source>Receipt heading</source>
        <translation>Kvittohuvud</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meddelanden</translation>
    </message>
    <message>
        <source>&amp;Table:</source>
        <translation>&amp;Tabell:</translation>
    </message>
    <message>
        <source>Comma (,)</source>
        <translation>Komma (,)</translation>
    </message>
    <message>
        <source>Semicolon (;), as Italian, Spanish and French spreadsheets write it</source>
        <translation>Semikolon (;), som italienska, spanska och franska kalkylblad skriver det</translation>
    </message>
    <message>
        <source>Column &amp;titles beside the names</source>
        <translation>Kolumn&amp;rubriker bredvid namnen</translation>
    </message>
    <message>
        <source>The header reads &quot;Depart Number (department)&quot;; an import reads it too</source>
        <translation>Rubriken lyder &quot;Depart Number (department)&quot;; en import läser den också</translation>
    </message>
    <message>
        <source>CSV &amp;separator:</source>
        <translation>CSV-&amp;avgränsare:</translation>
    </message>
</context>
<context>
    <name>DialogThreadStatus</name>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
</context>
<context>
    <name>DiaologSelectComPort</name>
    <message>
        <source>Select the system comunication port</source>
        <translation>Välj systemets kommunikationsport</translation>
    </message>
    <message>
        <source>Avaible port</source>
        <translation>Tillgängliga portar</translation>
    </message>
    <message>
        <source>Selected port</source>
        <translation>Vald port</translation>
    </message>
    <message>
        <source>The port to open: chosen above, or typed (a port no list shows, such as the /dev/pts path that kx400-sim prints, or a network address)</source>
        <translation>Porten som ska öppnas: vald ovan eller inskriven (en port som ingen lista visar, som /dev/pts-sökvägen som kx400-sim skriver ut, eller en nätverksadress)</translation>
    </message>
    <message>
        <source>&amp;Network port...</source>
        <translation>&amp;Nätverksport...</translation>
    </message>
    <message>
        <source>A serial server on the network (ser2net, a device server): rfc2217://HOST:PORT or tcp://HOST:PORT</source>
        <translation>En serieserver i nätverket (ser2net, en enhetsserver): rfc2217://VÄRD:PORT eller tcp://VÄRD:PORT</translation>
    </message>
    <message>
        <source>Choose a port from the list, or type its name.</source>
        <translation>Välj en port i listan eller skriv dess namn.</translation>
    </message>
    <message>
        <source>Simulated Kx400 register</source>
        <translation>Simulerad Kx400-kassa</translation>
    </message>
    <message>
        <source>network port, used lately</source>
        <translation>nätverksport, nyligen använd</translation>
    </message>
</context>
<context>
    <name>DocStrings</name>
    <message>
        <source>Tillmate</source>
        <translation>Tillmate</translation>
    </message>
    <message>
        <source>Address not found.</source>
        <translation>Adressen hittades inte.</translation>
    </message>
    <message>
        <source>Debug file %s not open.</source>
        <translation>Felsökningsfilen %s är inte öppnad.</translation>
    </message>
    <message>
        <source>Memory allocation error! Impossible to create  invoice recording buffer. Close program (before store all data)!</source>
        <translation>Minnesfel! Fakturaregistreringens buffert kan inte skapas. Stäng programmet (efter att ha sparat alla data)!</translation>
    </message>
    <message>
        <source>Invoice recording buffer is corrupted. This buffer is not copied into nvr of your Kx400.</source>
        <translation>Fakturaregistreringens buffert är skadad. Den kopieras inte till din Kx400:s NVR.</translation>
    </message>
    <message>
        <source>No free memory space for allocate data struct needed.
Document creation aborted!</source>
        <translation>Inte tillräckligt med ledigt minne för de datastrukturer som behövs.
Dokumentet skapades inte!</translation>
    </message>
    <message>
        <source>Impossible to allocate the ram space for the address data struct.
Reboot your Pc and try again.</source>
        <translation>Minne för adresstrukturen kan inte reserveras.
Starta om datorn och försök igen.</translation>
    </message>
    <message>
        <source>It is not possible to allocate the necessary Pc ram memory space for load data from Kx400.</source>
        <translation>Det minne som behövs i datorn för att läsa in data från Kx400 kan inte reserveras.</translation>
    </message>
    <message>
        <source>The Load/Save data process is in running mode. Is not possible to close the Document when every process is running.
First close it and after close the docoment.</source>
        <translation>Data läses in eller skickas. Dokumentet kan inte stängas medan en process körs.
Avsluta processen först och stäng sedan dokumentet.</translation>
    </message>
    <message>
        <source>NOT create succesfully file %s</source>
        <translation>Filen %s skapades INTE</translation>
    </message>
    <message>
        <source>%s NOT succesfully activated</source>
        <translation>%s aktiverades INTE</translation>
    </message>
    <message>
        <source>File %s creato con successo</source>
        <translation>Filen %s har skapats</translation>
    </message>
    <message>
        <source>Password errata</source>
        <translation>Fel lösenord</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>The document file %s cannot be read: %s.
The document is not opened.</source>
        <translation>Dokumentfilen %s kan inte läsas: %s.
Dokumentet öppnas inte.</translation>
    </message>
    <message>
        <source>The document file %s cannot be saved: %s.
The file on disk is left as it was.</source>
        <translation>Dokumentfilen %s kan inte sparas: %s.
Filen på disken lämnas som den var.</translation>
    </message>
    <message>
        <source>The file %s cannot be imported: %s.
The document is left as it was.</source>
        <translation>Filen %s kan inte importeras: %s.
Dokumentet lämnas som det var.</translation>
    </message>
    <message>
        <source>The nationality &quot;%s&quot; is not known.
The nationalities are ITALY, ENGLISH, SWEDISH, ESPANA, PORTUGAL and FRANCE.</source>
        <translation>Landet &quot;%s&quot; är okänt.
Länderna är ITALY, ENGLISH, SWEDISH, ESPANA, PORTUGAL och FRANCE.</translation>
    </message>
    <message>
        <source>A *.kxd file can be imported only into a new ITALY document.</source>
        <translation>En *.kxd-fil kan bara importeras till ett nytt ITALY-dokument.</translation>
    </message>
    <message>
        <source>No save</source>
        <translation>Inte sparad</translation>
    </message>
    <message>
        <source>Note..</source>
        <translation>Anteckning..</translation>
    </message>
    <message>
        <source>the VAT rate %s %% is outside 0 to 100 %%</source>
        <translation>momssatsen %s %% ligger utanför 0 till 100 %%</translation>
    </message>
    <message>
        <source>the price %s is greater than maxAmount %s</source>
        <translation>priset %s är högre än maxbeloppet %s</translation>
    </message>
    <message>
        <source>a department with a price needs a description (description1)</source>
        <translation>en avdelning med pris behöver en benämning (benämning 1)</translation>
    </message>
    <message>
        <source>a PLU with a price needs a description</source>
        <translation>en PLU med pris behöver en benämning</translation>
    </message>
    <message>
        <source>department %lld is not one of the document&apos;s %d department (0 is none)</source>
        <translation>avdelning %lld är inte dokumentets %d avdelning (0 är ingen)</translation>
    </message>
    <message>
        <source>department %lld is not one of the document&apos;s %d departments (0 is none)</source>
        <translation>avdelning %lld är inte en av dokumentets %d avdelningar (0 är ingen)</translation>
    </message>
</context>
<context>
    <name>DocumentReport</name>
    <message>
        <source>Kx400 programming - %1</source>
        <translation>Kx400-programmering - %1</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Data version</source>
        <translation>Dataversion</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>(not saved)</source>
        <translation>(inte sparad)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Skapad</translation>
    </message>
    <message>
        <source>Last saved</source>
        <translation>Senast sparad</translation>
    </message>
    <message>
        <source>Register data</source>
        <translation>Kassans data</translation>
    </message>
    <message>
        <source>Loaded from the Kx400</source>
        <translation>Lästa från Kx400</translation>
    </message>
    <message>
        <source>Not loaded</source>
        <translation>Inte lästa</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Anteckning</translation>
    </message>
    <message>
        <source>VAT rates</source>
        <translation>Momssatser</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Benämning</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Sats</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Avdelningar</translation>
    </message>
    <message>
        <source>Description 1</source>
        <translation>Benämning 1</translation>
    </message>
    <message>
        <source>Description 2</source>
        <translation>Benämning 2</translation>
    </message>
    <message>
        <source>Price 1</source>
        <translation>Pris 1</translation>
    </message>
    <message>
        <source>Price 2</source>
        <translation>Pris 2</translation>
    </message>
    <message>
        <source>Max amount</source>
        <translation>Maxbelopp</translation>
    </message>
    <message>
        <source>VAT 1</source>
        <translation>Moms 1</translation>
    </message>
    <message>
        <source>VAT 2</source>
        <translation>Moms 2</translation>
    </message>
    <message>
        <source>Single sale</source>
        <translation>Enkelslag</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Pris</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Avdelning</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>Operatörer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Kunder</translation>
    </message>
    <message>
        <source>Company head</source>
        <translation>Företagsnamn</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>Fiscal code</source>
        <translation>Org.nr</translation>
    </message>
    <message>
        <source>VAT code</source>
        <translation>Momsreg.nr</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Societies</source>
        <translation>Företag</translation>
    </message>
    <message>
        <source>Society head</source>
        <translation>Företagsnamn</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Rabatt</translation>
    </message>
    <message>
        <source>Ticket day</source>
        <translation>Måltidskuponger</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>Moms</translation>
    </message>
    <message>
        <source>Parcelling</source>
        <translation>Fördelning</translation>
    </message>
    <message>
        <source>Conventions</source>
        <translation>Avtal</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
    <message>
        <source>Society</source>
        <translation>Företag</translation>
    </message>
    <message>
        <source>Modifiers</source>
        <translation>Modifierare</translation>
    </message>
    <message>
        <source>Receipt heading</source>
        <translation>Kvittohuvud</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Form sizes [mm]</source>
        <translation>Blankettstorlek [mm]</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Blankett</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Huvud</translation>
    </message>
    <message>
        <source>Beat</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Kund</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Skåra</translation>
    </message>
    <message>
        <source>Slip header</source>
        <translation>Sliphuvud</translation>
    </message>
    <message>
        <source>Slip beat</source>
        <translation>Sliprad</translation>
    </message>
    <message>
        <source>Euro exchange</source>
        <translation>Eurokurs</translation>
    </message>
    <message>
        <source>Euro currency</source>
        <translation>Eurovaluta</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Kurs</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meddelanden</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>Avrundning</translation>
    </message>
    <message>
        <source>Machine number</source>
        <translation>Maskinnummer</translation>
    </message>
    <message>
        <source>Heading mode</source>
        <translation>Huvudläge</translation>
    </message>
    <message>
        <source>Automatic alignment</source>
        <translation>Automatisk justering</translation>
    </message>
    <message>
        <source>Print date/time</source>
        <translation>Skriv ut datum/tid</translation>
    </message>
    <message>
        <source>Document type</source>
        <translation>Dokumenttyp</translation>
    </message>
    <message>
        <source>Beep keys</source>
        <translation>Tangentljud</translation>
    </message>
    <message>
        <source>Operator compulsory</source>
        <translation>Operatör obligatorisk</translation>
    </message>
    <message>
        <source>Ticket copy</source>
        <translation>Kvittokopia</translation>
    </message>
    <message>
        <source>Caption and price 2</source>
        <translation>Benämning och pris 2</translation>
    </message>
    <message>
        <source>Secondary read</source>
        <translation>Sekundär avläsning</translation>
    </message>
    <message>
        <source>Price decimals</source>
        <translation>Prisdecimaler</translation>
    </message>
    <message>
        <source>Number of copies</source>
        <translation>Antal kopior</translation>
    </message>
    <message>
        <source>Differential invoice</source>
        <translation>Samlingsfaktura</translation>
    </message>
    <message>
        <source>Optional ticket print</source>
        <translation>Valfri kvittoutskrift</translation>
    </message>
    <message>
        <source>Protected menu</source>
        <translation>Skyddad meny</translation>
    </message>
    <message>
        <source>Show only change</source>
        <translation>Visa bara växel</translation>
    </message>
    <message>
        <source>Department stub mode</source>
        <translation>Avdelning i talongläge</translation>
    </message>
    <message>
        <source>Show client balance</source>
        <translation>Visa kundsaldo</translation>
    </message>
    <message>
        <source>Scrolled message</source>
        <translation>Rullande meddelande</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>PLU (%1 of %2 in use)</source>
        <translation>PLU (%1 av %2 används)</translation>
    </message>
</context>
<context>
    <name>DocumentUndo</name>
    <message>
        <source>This step cannot be redone: its records have been changed since, by a page, a load, a paste or an import.</source>
        <translation>Steget kan inte göras om: dess poster har ändrats sedan dess av en flik, en läsning, en inklistring eller en import.</translation>
    </message>
    <message>
        <source>This step cannot be undone: its records have been changed since, by a page, a load, a paste or an import.</source>
        <translation>Steget kan inte ångras: dess poster har ändrats sedan dess av en flik, en läsning, en inklistring eller en import.</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Gör om %1</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Ångra %1</translation>
    </message>
</context>
<context>
    <name>FieldRuleStrings</name>
    <message>
        <source>the character %s is not in the register&apos;s set</source>
        <translation>tecknet %s finns inte i kassans teckenuppsättning</translation>
    </message>
    <message>
        <source>longer than %d character</source>
        <translation>längre än %d tecken</translation>
    </message>
    <message>
        <source>longer than %d characters</source>
        <translation>längre än %d tecken</translation>
    </message>
    <message>
        <source>shorter than %d character</source>
        <translation>kortare än %d tecken</translation>
    </message>
    <message>
        <source>shorter than %d characters</source>
        <translation>kortare än %d tecken</translation>
    </message>
    <message>
        <source>no decimals are allowed here</source>
        <translation>decimaler är inte tillåtna här</translation>
    </message>
    <message>
        <source>more than one decimal separator</source>
        <translation>mer än ett decimaltecken</translation>
    </message>
    <message>
        <source>not a number: %s is not allowed</source>
        <translation>inget tal: %s är inte tillåtet</translation>
    </message>
    <message>
        <source>more than %d decimal</source>
        <translation>mer än %d decimal</translation>
    </message>
    <message>
        <source>more than %d decimals</source>
        <translation>mer än %d decimaler</translation>
    </message>
    <message>
        <source>not a whole number</source>
        <translation>inget heltal</translation>
    </message>
    <message>
        <source>must be %s</source>
        <translation>måste vara %s</translation>
    </message>
    <message>
        <source>a sign may stand only at the start</source>
        <translation>ett tecken får bara stå först</translation>
    </message>
    <message>
        <source>out of range</source>
        <translation>utanför intervallet</translation>
    </message>
    <message>
        <source>%s; 0 is none</source>
        <translation>%s; 0 är ingen</translation>
    </message>
    <message>
        <source>not a valid fiscal code or VAT number</source>
        <translation>ogiltigt organisationsnummer eller momsregistreringsnummer</translation>
    </message>
    <message>
        <source>out of range (%d to %d)</source>
        <translation>utanför intervallet (%d till %d)</translation>
    </message>
    <message>
        <source>out of range (%d to %d, or %d)</source>
        <translation>utanför intervallet (%d till %d, eller %d)</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>CSV files (*.csv);;JSON files (*.json);;All Files (*)</source>
        <translation>CSV-filer (*.csv);;JSON-filer (*.json);;Alla filer (*)</translation>
    </message>
    <message>
        <source>Velmar Tillmate Files (*.kxd);;All Files (*)</source>
        <translation>Velmar Tillmate-filer (*.kxd);;Alla filer (*)</translation>
    </message>
    <message>
        <source>;;All Files (*)</source>
        <translation>;;Alla filer (*)</translation>
    </message>
    <message>
        <source>Restore register from backup</source>
        <translation>Återställ kassan från en säkerhetskopia</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Spara som</translation>
    </message>
</context>
<context>
    <name>FleetDialog</name>
    <message>
        <source>Fleet files (*.csv);;All files (*)</source>
        <translation>Flottfiler (*.csv);;Alla filer (*)</translation>
    </message>
    <message>
        <source>Send to many registers</source>
        <translation>Skicka till flera kassor</translation>
    </message>
    <message>
        <source>New fleet (not saved)</source>
        <translation>Ny flotta (inte sparad)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Öppna...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Spara</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Spara s&amp;om...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>A&amp;dd register</source>
        <translation>&amp;Lägg till kassa</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Ta bort</translation>
    </message>
    <message>
        <source>Choose &amp;port...</source>
        <translation>Välj &amp;port...</translation>
    </message>
    <message>
        <source>Choose do&amp;cument...</source>
        <translation>Välj do&amp;kument...</translation>
    </message>
    <message>
        <source>Autoset baud rate 38400 bps</source>
        <translation>Ställ automatiskt in 38400 bps</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <translation>S&amp;tarta</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation>Sto&amp;ppa</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;täng</translation>
    </message>
    <message>
        <source>Document for the register</source>
        <translation>Dokument för kassan</translation>
    </message>
    <message>
        <source>Tillmate documents (*.kxn)</source>
        <translation>Tillmate-dokument (*.kxn)</translation>
    </message>
    <message>
        <source>Open a fleet file</source>
        <translation>Öppna en flottfil</translation>
    </message>
    <message>
        <source>Save the fleet file</source>
        <translation>Spara flottfilen</translation>
    </message>
    <message>
        <source>The fleet file was not saved: </source>
        <translation>Flottfilen sparades inte: </translation>
    </message>
    <message>
        <source>Send the changes below to the registers that have them?</source>
        <translation>Skicka ändringarna nedan till de kassor som har dem?</translation>
    </message>
    <message>
        <source>Row %1: </source>
        <translation>Rad %1: </translation>
    </message>
    <message>
        <source>Row %1: the document &quot;%2&quot; does not exist
</source>
        <translation>Rad %1: dokumentet &quot;%2&quot; finns inte
</translation>
    </message>
    <message>
        <source>Nothing was sent:
</source>
        <translation>Inget skickades:
</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>väntar</translation>
    </message>
    <message>
        <source>Sending to %1 registers...</source>
        <translation>Skickar till %1 kassor...</translation>
    </message>
    <message>
        <source>
Backup: </source>
        <translation>
Säkerhetskopia: </translation>
    </message>
    <message>
        <source>%1 of %2 registers succeeded. </source>
        <translation>%1 av %2 kassor lyckades. </translation>
    </message>
    <message>
        <source>Report: </source>
        <translation>Rapport: </translation>
    </message>
    <message>
        <source>The report was not written: </source>
        <translation>Rapporten skrevs inte: </translation>
    </message>
</context>
<context>
    <name>FleetStrings</name>
    <message>
        <source>the register has no name</source>
        <translation>kassan har inget namn</translation>
    </message>
    <message>
        <source>the name is longer than %d characters</source>
        <translation>namnet är längre än %d tecken</translation>
    </message>
    <message>
        <source>the name &quot;%s&quot; begins with a dot; it must be a plain file name</source>
        <translation>namnet &quot;%s&quot; börjar med en punkt; det måste vara ett enkelt filnamn</translation>
    </message>
    <message>
        <source>the name &quot;%s&quot; ends with a dot or a blank</source>
        <translation>namnet &quot;%s&quot; slutar med en punkt eller ett blanksteg</translation>
    </message>
    <message>
        <source>the name holds a control character</source>
        <translation>namnet innehåller ett styrtecken</translation>
    </message>
    <message>
        <source>the name &quot;%s&quot; holds &apos;%s&apos;; it must be a plain file name</source>
        <translation>namnet &quot;%s&quot; innehåller &apos;%s&apos;; det måste vara ett enkelt filnamn</translation>
    </message>
    <message>
        <source>the name &quot;%s&quot; is a device name on Windows</source>
        <translation>namnet &quot;%s&quot; är ett enhetsnamn i Windows</translation>
    </message>
    <message>
        <source>the file is larger than a fleet file can be</source>
        <translation>filen är större än en flottfil kan vara</translation>
    </message>
    <message>
        <source>the file is empty; its first line must name the columns name,port,document</source>
        <translation>filen är tom; dess första rad måste ange kolumnerna name,port,document</translation>
    </message>
    <message>
        <source>the header names the column &quot;%s&quot; twice</source>
        <translation>rubrikraden anger kolumnen &quot;%s&quot; två gånger</translation>
    </message>
    <message>
        <source>the header has no column &quot;%s&quot;; the first line must name the columns name,port,document</source>
        <translation>rubrikraden saknar kolumnen &quot;%s&quot;; den första raden måste ange kolumnerna name,port,document</translation>
    </message>
    <message>
        <source>the row has more fields than the header has columns</source>
        <translation>raden har fler fält än rubrikraden har kolumner</translation>
    </message>
    <message>
        <source>a fleet holds at most %d registers</source>
        <translation>en flotta rymmer högst %d kassor</translation>
    </message>
    <message>
        <source>the name &quot;%s&quot; is already the name of line %d</source>
        <translation>namnet &quot;%s&quot; är redan namnet på rad %d</translation>
    </message>
    <message>
        <source>the register &quot;%s&quot; has no port</source>
        <translation>kassan &quot;%s&quot; har ingen port</translation>
    </message>
    <message>
        <source>the port &quot;%s&quot; is already the port of line %d</source>
        <translation>porten &quot;%s&quot; är redan porten på rad %d</translation>
    </message>
    <message>
        <source>the file names no register</source>
        <translation>filen anger ingen kassa</translation>
    </message>
    <message>
        <source>line %d: %s</source>
        <translation>rad %d: %s</translation>
    </message>
    <message>
        <source>load its memory into %s</source>
        <translation>läsa in dess minne till %s</translation>
    </message>
    <message>
        <source>set its clock to this computer&apos;s date and time</source>
        <translation>ställa dess klocka efter den här datorns datum och tid</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Läser in</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Ansluter</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Säkerhetskopia</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Skickar</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>Kontrollerar</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Sparar</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Klocka</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>skickat</translation>
    </message>
    <message>
        <source>loaded</source>
        <translation>inläst</translation>
    </message>
    <message>
        <source>clock-set</source>
        <translation>klockan ställd</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>misslyckades</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>hoppades över</translation>
    </message>
    <message>
        <source>stopped before it started</source>
        <translation>stoppades innan det började</translation>
    </message>
    <message>
        <source>stopped before it was written</source>
        <translation>stoppades före skrivningen</translation>
    </message>
    <message>
        <source>not sent: the question was answered No</source>
        <translation>inte skickat: frågan besvarades med Nej</translation>
    </message>
    <message>
        <source>not started: the question was answered No</source>
        <translation>inte startat: frågan besvarades med Nej</translation>
    </message>
    <message>
        <source>stopped: %s</source>
        <translation>stoppad: %s</translation>
    </message>
    <message>
        <source>internal error in %s, %s, %s</source>
        <translation>internt fel i %s, %s, %s</translation>
    </message>
    <message>
        <source>stopped by an internal error</source>
        <translation>stoppades av ett internt fel</translation>
    </message>
    <message>
        <source>stopped by an internal error: %s</source>
        <translation>stoppades av ett internt fel: %s</translation>
    </message>
    <message>
        <source>not enough memory for this register</source>
        <translation>inte tillräckligt med minne för den här kassan</translation>
    </message>
    <message>
        <source>not enough memory for this register: %s</source>
        <translation>inte tillräckligt med minne för den här kassan: %s</translation>
    </message>
    <message>
        <source>the document %s could not be opened</source>
        <translation>dokumentet %s kunde inte öppnas</translation>
    </message>
    <message>
        <source>the document %s could not be opened: %s</source>
        <translation>dokumentet %s kunde inte öppnas: %s</translation>
    </message>
    <message>
        <source>no document of %s could be made</source>
        <translation>inget dokument för %s kunde skapas</translation>
    </message>
    <message>
        <source>no document of %s could be made: %s</source>
        <translation>inget dokument för %s kunde skapas: %s</translation>
    </message>
    <message>
        <source>the configuration of %s is not loaded</source>
        <translation>konfigurationen för %s är inte inläst</translation>
    </message>
    <message>
        <source>the configuration of %s is not loaded: %s</source>
        <translation>konfigurationen för %s är inte inläst: %s</translation>
    </message>
    <message>
        <source>nothing was sent</source>
        <translation>inget skickades</translation>
    </message>
    <message>
        <source>nothing was sent: %s</source>
        <translation>inget skickades: %s</translation>
    </message>
    <message>
        <source>nothing to write: the register already holds the image</source>
        <translation>inget att skriva: kassan har redan avbilden</translation>
    </message>
    <message>
        <source>nothing was sent; the register was not touched</source>
        <translation>inget skickades; kassan rördes inte</translation>
    </message>
    <message>
        <source>nothing was sent; the register was not touched: %s</source>
        <translation>inget skickades; kassan rördes inte: %s</translation>
    </message>
    <message>
        <source>the document was not sent whole (%d of %d blocks written)</source>
        <translation>dokumentet skickades inte helt (%d av %d block skrivna)</translation>
    </message>
    <message>
        <source>the document was not sent whole (%d of %d blocks written): %s</source>
        <translation>dokumentet skickades inte helt (%d av %d block skrivna): %s</translation>
    </message>
    <message>
        <source>the send was not verified (%d of %d blocks written)</source>
        <translation>sändningen kontrollerades inte (%d av %d block skrivna)</translation>
    </message>
    <message>
        <source>the send was not verified (%d of %d blocks written): %s</source>
        <translation>sändningen kontrollerades inte (%d av %d block skrivna): %s</translation>
    </message>
    <message>
        <source>sent and verified, %d of %d blocks written</source>
        <translation>skickat och kontrollerat, %d av %d block skrivna</translation>
    </message>
    <message>
        <source>sent, %d of %d blocks written</source>
        <translation>skickat, %d av %d block skrivna</translation>
    </message>
    <message>
        <source>nothing was loaded</source>
        <translation>inget lästes in</translation>
    </message>
    <message>
        <source>nothing was loaded: %s</source>
        <translation>inget lästes in: %s</translation>
    </message>
    <message>
        <source>the document %s could not be written</source>
        <translation>dokumentet %s kunde inte skrivas</translation>
    </message>
    <message>
        <source>the document %s could not be written: %s</source>
        <translation>dokumentet %s kunde inte skrivas: %s</translation>
    </message>
    <message>
        <source>loaded %d bytes into %s</source>
        <translation>läste in %d byte till %s</translation>
    </message>
    <message>
        <source>the register&apos;s clock was not set</source>
        <translation>kassans klocka ställdes inte</translation>
    </message>
    <message>
        <source>the register&apos;s clock was not set: %s</source>
        <translation>kassans klocka ställdes inte: %s</translation>
    </message>
    <message>
        <source>clock set: %s</source>
        <translation>klockan ställd: %s</translation>
    </message>
</context>
<context>
    <name>FloatingBar</name>
    <message>
        <source>Not enough timers available for this window.</source>
        <translation>Inte tillräckligt med timers för det här fönstret.</translation>
    </message>
    <message>
        <source>No CFloatingBar startted</source>
        <translation>CFloatingBar startades inte</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>The language will change at the next start of Tillmate.</source>
        <translation>Språket byts nästa gång Tillmate startas.</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Språk</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Systemets språk</translation>
    </message>
</context>
<context>
    <name>LogFlStrings</name>
    <message>
        <source>VlLogFl.dll Error</source>
        <translation>Fel i VlLogFl.dll</translation>
    </message>
    <message>
        <source>Error %d. The com port is not initialized.
Verify if the settings parameret are correct.</source>
        <translation>Fel %d. COM-porten är inte initierad.
Kontrollera att inställningarna är rätt.</translation>
    </message>
    <message>
        <source>System error %d.
Comunication port not initialized. Function aborted.</source>
        <translation>Systemfel %d.
Kommunikationsporten är inte initierad. Funktionen avbröts.</translation>
    </message>
    <message>
        <source>System error %d.
DCB structure for restore configuration port not loaded. Function aborted.</source>
        <translation>Systemfel %d.
DCB-strukturen för att återställa porten lästes inte in. Funktionen avbröts.</translation>
    </message>
    <message>
        <source>System error %d.
DCB structure for configuration port not loaded. Function aborted.</source>
        <translation>Systemfel %d.
DCB-strukturen för portens konfiguration lästes inte in. Funktionen avbröts.</translation>
    </message>
    <message>
        <source>System error %d.
COMMTIMEOUTS structure for configuration port not loaded. Function aborted.</source>
        <translation>Systemfel %d.
COMMTIMEOUTS-strukturen för portens konfiguration lästes inte in. Funktionen avbröts.</translation>
    </message>
    <message>
        <source>System error %d.
DCB structure for restore configuration port not setting. Old configuration are not restored.</source>
        <translation>Systemfel %d.
DCB-strukturen för att återställa porten ställdes inte in. Den gamla konfigurationen återställdes inte.</translation>
    </message>
    <message>
        <source>System error %d.
COMMTIMEOUTS structure for restore configuration port not setting. Old configuration are not restored.</source>
        <translation>Systemfel %d.
COMMTIMEOUTS-strukturen för att återställa porten ställdes inte in. Den gamla konfigurationen återställdes inte.</translation>
    </message>
    <message>
        <source>System error %d.
COMMTIMEOUTS structure not set. Function aborted.</source>
        <translation>Systemfel %d.
COMMTIMEOUTS-strukturen ställdes inte in. Funktionen avbröts.</translation>
    </message>
    <message>
        <source>System error %d.
DCB structure not set. Function aborted.</source>
        <translation>Systemfel %d.
DCB-strukturen ställdes inte in. Funktionen avbröts.</translation>
    </message>
    <message>
        <source>Comunicatio port not propertly closed.</source>
        <translation>Kommunikationsporten stängdes inte korrekt.</translation>
    </message>
    <message>
        <source>NO log file created.</source>
        <translation>Ingen loggfil skapades.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Ny	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Öppna...	Ctrl+O</translation>
    </message>
    <message>
        <source>Open *.kxd</source>
        <translation>Öppna *.kxd</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;täng</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Spara	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Spara s&amp;om...</translation>
    </message>
    <message>
        <source>&amp;Import table...</source>
        <translation>&amp;Importera tabell...</translation>
    </message>
    <message>
        <source>&amp;Export table...</source>
        <translation>&amp;Exportera tabell...</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>Skriv &amp;ut...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Förhandsgranska</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Skrivar&amp;inställningar...</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Senaste filer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>Copy all document sheet data	Ctrl+F5</source>
        <translation>Kopiera dokumentets alla flikar	Ctrl+F5</translation>
    </message>
    <message>
        <source>Paste all document sheet data	Ctrl+F6</source>
        <translation>Klistra in dokumentets alla flikar	Ctrl+F6</translation>
    </message>
    <message>
        <source>Copy all selected sheet type	Ctrl+F3</source>
        <translation>Kopiera vald flik	Ctrl+F3</translation>
    </message>
    <message>
        <source>Paste all selected sheet type	Ctrl+F4</source>
        <translation>Klistra in vald flik	Ctrl+F4</translation>
    </message>
    <message>
        <source>Load data and time from Kx400</source>
        <translation>Läs datum och tid från Kx400</translation>
    </message>
    <message>
        <source>Set system data and time into Kx400</source>
        <translation>Ställ Kx400 efter systemets datum och tid</translation>
    </message>
    <message>
        <source>Load NVram from Kx400</source>
        <translation>Läs in NVram från Kx400</translation>
    </message>
    <message>
        <source>Send NVram to Kx400</source>
        <translation>Skicka NVram till Kx400</translation>
    </message>
    <message>
        <source>Kx400 Upgrade</source>
        <translation>Uppgradera Kx400</translation>
    </message>
    <message>
        <source>Stop data transfert process</source>
        <translation>Stoppa dataöverföringen</translation>
    </message>
    <message>
        <source>Restore register from backup...</source>
        <translation>Återställ kassan från en säkerhetskopia...</translation>
    </message>
    <message>
        <source>Choose &amp;port...</source>
        <translation>Välj &amp;port...</translation>
    </message>
    <message>
        <source>DumpNvram</source>
        <translation>Dumpa NVram</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Verktygsfält</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusfält</translation>
    </message>
    <message>
        <source>&amp;Grid	Ctrl+G</source>
        <translation>&amp;Rutnät	Ctrl+G</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Nytt fönster</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Överlappande</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>Sida &amp;vid sida</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>&amp;Ordna ikoner</translation>
    </message>
    <message>
        <source>&amp;About Tillmate...</source>
        <translation>&amp;Om Tillmate...</translation>
    </message>
    <message>
        <source>Html Help</source>
        <translation>HTML-hjälp</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Nästa ruta</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Föregående ruta</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Verktygsfält</translation>
    </message>
    <message>
        <source>Dialog bar</source>
        <translation>Dialogfält</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visa</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Redigera</translation>
    </message>
    <message>
        <source>Kx400</source>
        <translation>Kx400</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fönster</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Ångra	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Gör om	Ctrl+Y</translation>
    </message>
    <message>
        <source>Send to many registers...</source>
        <translation>Skicka till flera kassor...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ångra</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Gör om</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Ångra %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Gör om %1</translation>
    </message>
</context>
<context>
    <name>NewDialogMtReleaseAssetFailed</name>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Runtime release assertion failed at:</source>
        <translation>En intern kontroll misslyckades under körning i:</translation>
    </message>
    <message>
        <source>The program could not be property running!</source>
        <translation>Programmet kanske inte fungerar som det ska!</translation>
    </message>
</context>
<context>
    <name>PageStrings</name>
    <message>
        <source>Tillmate</source>
        <translation>Tillmate</translation>
    </message>
    <message>
        <source>Error default case in CPropOpzioni::InitComboBox().
Rounding ComboBox initialization aborted!</source>
        <translation>Oväntat fall i CPropOpzioni::InitComboBox().
Initieringen av avrundning avbröts!</translation>
    </message>
    <message>
        <source>Error default case in CPropOpzioni::InitComboBox().
Number of copy ComboBox initialization aborted!</source>
        <translation>Oväntat fall i CPropOpzioni::InitComboBox().
Initieringen av antal kopior avbröts!</translation>
    </message>
    <message>
        <source>Error default case in CPropOpzioni::InitComboBox().
Number of decimal ComboBox initialization aborted!</source>
        <translation>Oväntat fall i CPropOpzioni::InitComboBox().
Initieringen av antal decimaler avbröts!</translation>
    </message>
    <message>
        <source>Error default case in CPropOpzioni::ViewDataOpzione().
Initialization of header printing mode aborted!</source>
        <translation>Oväntat fall i CPropOpzioni::ViewDataOpzione().
Initieringen av huvudets utskriftsläge avbröts!</translation>
    </message>
    <message>
        <source>Error default case in CPropOpzioni::ViewDataOpzione().
Initialization of print data and time aborted!</source>
        <translation>Oväntat fall i CPropOpzioni::ViewDataOpzione().
Initieringen av utskrift av datum och tid avbröts!</translation>
    </message>
    <message>
        <source>Error default case in CPropOpzioni::ViewDataOpzione().
Initialization of receipt or  invoice printing aborted!</source>
        <translation>Oväntat fall i CPropOpzioni::ViewDataOpzione().
Initieringen av utskrift av kvitto eller faktura avbröts!</translation>
    </message>
    <message>
        <source>The password must be have two character!</source>
        <translation>Lösenordet måste ha två tecken!</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>No Euro (Nationale Currency)</source>
        <translation>Ingen euro (nationell valuta)</translation>
    </message>
    <message>
        <source>No VAT</source>
        <translation>Ingen moms</translation>
    </message>
    <message>
        <source>Default Case in SaveDataCliente() Aliquota!</source>
        <translation>Oväntat fall i SaveDataCliente() momssats!</translation>
    </message>
    <message>
        <source>The setting price is greater of Max amount setting.
Plese insert a smaller value  price.</source>
        <translation>Priset är större än maxbeloppet.
Ange ett lägre pris.</translation>
    </message>
    <message>
        <source>Not handled.</source>
        <translation>Hanteras inte.</translation>
    </message>
    <message>
        <source>The register cannot take this value:</source>
        <translation>Kassan kan inte ta emot det här värdet:</translation>
    </message>
    <message>
        <source>The field keeps its previous value.</source>
        <translation>Fältet behåller sitt tidigare värde.</translation>
    </message>
    <message>
        <source>With its double-width marks the line would take %d characters, and at most %d fit.
Shorten the line or choose fewer characters; the line stays as it is.</source>
        <translation>Med markeringarna för dubbel bredd skulle raden ta %d tecken, och högst %d får plats.
Korta raden eller välj färre tecken; raden lämnas som den är.</translation>
    </message>
</context>
<context>
    <name>PpCopertina</name>
    <message>
        <source>Document note</source>
        <translation>Dokumentanteckning</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Nationality:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Filnamn:</translation>
    </message>
    <message>
        <source>Creation date:</source>
        <translation>Skapad datum:</translation>
    </message>
    <message>
        <source>Creation time:</source>
        <translation>Skapad tid:</translation>
    </message>
    <message>
        <source>Last data saved:</source>
        <translation>Senast sparad datum:</translation>
    </message>
    <message>
        <source>Last time saved:</source>
        <translation>Senast sparad tid:</translation>
    </message>
    <message>
        <source>Document Note:</source>
        <translation>Dokumentanteckning:</translation>
    </message>
</context>
<context>
    <name>PpPlu</name>
    <message>
        <source>Plu</source>
        <translation>PLU</translation>
    </message>
    <message>
        <source>Single beat</source>
        <translation>Enkelslag</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Benämning:</translation>
    </message>
    <message>
        <source>Price:</source>
        <translation>Pris:</translation>
    </message>
    <message>
        <source>Depart Number:</source>
        <translation>Avdelningsnummer:</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source> - Print Preview</source>
        <translation> - Förhandsgranskning</translation>
    </message>
</context>
<context>
    <name>ProgramStrings</name>
    <message>
        <source>Tillmate</source>
        <translation>Tillmate</translation>
    </message>
    <message>
        <source>File Tillmate (*.kxn)</source>
        <translation>Tillmate-fil (*.kxn)</translation>
    </message>
    <message>
        <source>.kxn</source>
        <translation>.kxn</translation>
    </message>
    <message>
        <source>Tillmate.Document</source>
        <translation>Tillmate.Document</translation>
    </message>
    <message>
        <source>Tillmate Document</source>
        <translation>Tillmate-dokument</translation>
    </message>
    <message>
        <source>Load data and time from Kx400</source>
        <translation>Läs datum och tid från Kx400</translation>
    </message>
    <message>
        <source>Send NVram to Kx400</source>
        <translation>Skicka NVram till Kx400</translation>
    </message>
    <message>
        <source>Set system data and time into Kx400</source>
        <translation>Ställ Kx400 efter systemets datum och tid</translation>
    </message>
    <message>
        <source>Load NVram from Kx400</source>
        <translation>Läs in NVram från Kx400</translation>
    </message>
    <message>
        <source>Kx400 Upgrade</source>
        <translation>Uppgradera Kx400</translation>
    </message>
    <message>
        <source>Copy all document sheet data</source>
        <translation>Kopiera dokumentets alla flikar</translation>
    </message>
    <message>
        <source>Paste all document sheet data</source>
        <translation>Klistra in dokumentets alla flikar</translation>
    </message>
    <message>
        <source>Html Help</source>
        <translation>HTML-hjälp</translation>
    </message>
    <message>
        <source>DumpNvram</source>
        <translation>Dumpa NVram</translation>
    </message>
    <message>
        <source>Stop data transfert process</source>
        <translation>Stoppa dataöverföringen</translation>
    </message>
    <message>
        <source>Copy all selected sheet type</source>
        <translation>Kopiera vald flik</translation>
    </message>
    <message>
        <source>Paste all selected sheet type</source>
        <translation>Klistra in vald flik</translation>
    </message>
    <message>
        <source>Open *.kxd format file</source>
        <translation>Öppna en fil i *.kxd-format</translation>
    </message>
    <message>
        <source>Open *.kxd</source>
        <translation>Öppna *.kxd</translation>
    </message>
    <message>
        <source>Show the record tables as grids, or the pages again</source>
        <translation>Visa posttabellerna som rutnät, eller sidorna igen</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Rutnät</translation>
    </message>
    <message>
        <source>Replace records of a table from a CSV or JSON file</source>
        <translation>Ersätt en tabells poster från en CSV- eller JSON-fil</translation>
    </message>
    <message>
        <source>Import table</source>
        <translation>Importera tabell</translation>
    </message>
    <message>
        <source>Write a table to a CSV or JSON file</source>
        <translation>Skriv en tabell till en CSV- eller JSON-fil</translation>
    </message>
    <message>
        <source>Export table</source>
        <translation>Exportera tabell</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Create a new document</source>
        <translation>Skapa ett nytt dokument</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Öppna ett befintligt dokument</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Close the active document</source>
        <translation>Stäng det aktiva dokumentet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Spara det aktiva dokumentet</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>Spara det aktiva dokumentet med ett nytt namn</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>Change the printer and printing options</source>
        <translation>Byt skrivare och utskriftsalternativ</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Skrivarinställningar</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation>Skriv ut det aktiva dokumentet</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Display full pages</source>
        <translation>Visa hela sidor</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Förhandsgranskning</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Öppna det här dokumentet</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard</source>
        <translation>Kopiera markeringen till urklipp</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard</source>
        <translation>Klipp ut markeringen till urklipp</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Insert Clipboard contents</source>
        <translation>Infoga innehållet i urklipp</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Ångra den senaste åtgärden</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Open another window for the active document</source>
        <translation>Öppna ett nytt fönster för det aktiva dokumentet</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Nytt fönster</translation>
    </message>
    <message>
        <source>Arrange icons at the bottom of the window</source>
        <translation>Ordna ikonerna längst ned i fönstret</translation>
    </message>
    <message>
        <source>Arrange Icons</source>
        <translation>Ordna ikoner</translation>
    </message>
    <message>
        <source>Arrange windows so they overlap</source>
        <translation>Ordna fönstren överlappande</translation>
    </message>
    <message>
        <source>Cascade Windows</source>
        <translation>Överlappande fönster</translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles</source>
        <translation>Ordna fönstren sida vid sida</translation>
    </message>
    <message>
        <source>Tile Windows</source>
        <translation>Fönster sida vid sida</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Visa programinformation, version och upphovsrätt</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Avsluta programmet; frågar om dokumenten ska sparas</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Switch to the next window pane</source>
        <translation>Gå till nästa ruta</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Nästa ruta</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane</source>
        <translation>Gå tillbaka till föregående ruta</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Föregående ruta</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>CAPS</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>SCRL</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Visa eller dölj verktygsfältet</translation>
    </message>
    <message>
        <source>Toggle ToolBar</source>
        <translation>Verktygsfält</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Visa eller dölj statusfältet</translation>
    </message>
    <message>
        <source>Toggle StatusBar</source>
        <translation>Statusfält</translation>
    </message>
    <message>
        <source>The .EXE file is invalid (non-Win32 .EXE or error in .EXE image).</source>
        <translation>.EXE-filen är ogiltig (inte Win32 eller fel i .EXE-avbilden).</translation>
    </message>
    <message>
        <source>The operating system denied access to the specified file. </source>
        <translation>Operativsystemet nekade åtkomst till den angivna filen. </translation>
    </message>
    <message>
        <source>The file name association is incomplete or invalid.</source>
        <translation>Filnamnsassociationen är ofullständig eller ogiltig.</translation>
    </message>
    <message>
        <source>The DDE transaction could not be completed because other DDE transactions were being processed.</source>
        <translation>DDE-transaktionen kunde inte slutföras eftersom andra DDE-transaktioner behandlades.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>DDE-transaktionen misslyckades.</translation>
    </message>
    <message>
        <source>The DDE transaction could not be completed because the request timed out.</source>
        <translation>DDE-transaktionen kunde inte slutföras eftersom tidsgränsen för begäran överskreds.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Det angivna dynamiska länkbiblioteket hittades inte.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Den angivna filen hittades inte.</translation>
    </message>
    <message>
        <source>There is no application associated with the given file name extension. </source>
        <translation>Inget program är associerat med filnamnstillägget. </translation>
    </message>
    <message>
        <source>The operating system is out of memory or resources. </source>
        <translation>Operativsystemet har slut på minne eller resurser. </translation>
    </message>
    <message>
        <source>The specified path was not found. </source>
        <translation>Den angivna sökvägen hittades inte. </translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Det fanns inte tillräckligt med minne för att slutföra åtgärden.</translation>
    </message>
    <message>
        <source>No error listed.</source>
        <translation>Inget fel angivet.</translation>
    </message>
    <message>
        <source>Save changes to %s?</source>
        <translation>Spara ändringarna i %s?</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>Ingen skrivare är installerad.</translation>
    </message>
    <message>
        <source>Please enter no more than %d characters.</source>
        <translation>Ange högst %d tecken.</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>Gör om den senast ångrade åtgärden</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
</context>
<context>
    <name>PropAliquoteIva</name>
    <message>
        <source>VAT Rate</source>
        <translation>Momssats</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Benämning:</translation>
    </message>
    <message>
        <source>Rate [%]:</source>
        <translation>Sats [%]:</translation>
    </message>
</context>
<context>
    <name>PropCambioEuro</name>
    <message>
        <source>Euro exchange</source>
        <translation>Eurokurs</translation>
    </message>
    <message>
        <source>Main currency</source>
        <translation>Huvudvaluta</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Kurs</translation>
    </message>
</context>
<context>
    <name>PropClienti</name>
    <message>
        <source>Customer</source>
        <translation>Kund</translation>
    </message>
    <message>
        <source>Company head:</source>
        <translation>Företagsnamn:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adress:</translation>
    </message>
    <message>
        <source>C.F./P.VAT:</source>
        <translation>Org.nr/Momsreg.nr:</translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation>Saldo:</translation>
    </message>
    <message>
        <source>VAT Code</source>
        <translation>Momskod</translation>
    </message>
    <message>
        <source>VAT Description</source>
        <translation>Momsbenämning</translation>
    </message>
</context>
<context>
    <name>PropConvenzioni</name>
    <message>
        <source>Convention</source>
        <translation>Avtal</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Värde:</translation>
    </message>
    <message>
        <source>Society:</source>
        <translation>Företag:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Benämning:</translation>
    </message>
    <message>
        <source>No Thing</source>
        <translation>Inget</translation>
    </message>
</context>
<context>
    <name>PropDimModulo</name>
    <message>
        <source>Form Lenght [mm]:</source>
        <translation>Blankettlängd [mm]:</translation>
    </message>
    <message>
        <source>Header Lenght [mm]:</source>
        <translation>Huvudlängd [mm]:</translation>
    </message>
    <message>
        <source>Beat Lenght [mm]:</source>
        <translation>Radlängd [mm]:</translation>
    </message>
    <message>
        <source>Client Lenght [mm]:</source>
        <translation>Kundlängd [mm]:</translation>
    </message>
    <message>
        <source>Notch Lenght [mm]:</source>
        <translation>Skårlängd [mm]:</translation>
    </message>
    <message>
        <source>Header Slip Printer Lenght [mm]:</source>
        <translation>Huvudlängd slipskrivare [mm]:</translation>
    </message>
    <message>
        <source>Beat Slip Printer Lenght [mm]:</source>
        <translation>Radlängd slipskrivare [mm]:</translation>
    </message>
    <message>
        <source>Form Size</source>
        <translation>Blankettstorlek</translation>
    </message>
</context>
<context>
    <name>PropIntestazRicevuta</name>
    <message>
        <source>Receipt heading</source>
        <translation>Kvittohuvud</translation>
    </message>
    <message>
        <source>Monospace</source>
        <translation>Fast breddsteg</translation>
    </message>
    <message>
        <source>Double width</source>
        <translation>Dubbel bredd</translation>
    </message>
    <message>
        <source>Set it</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Double click to select the text.</source>
        <translation>Dubbelklicka för att markera texten.</translation>
    </message>
</context>
<context>
    <name>PropMessaggi</name>
    <message>
        <source>Messages</source>
        <translation>Meddelanden</translation>
    </message>
    <message>
        <source>Monospace</source>
        <translation>Fast breddsteg</translation>
    </message>
    <message>
        <source>Set it</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Max. number of messages:</source>
        <translation>Max. antal meddelanden:</translation>
    </message>
    <message>
        <source>Message number:</source>
        <translation>Meddelandenummer:</translation>
    </message>
    <message>
        <source>Max. number of chars for this message:</source>
        <translation>Max. antal tecken i meddelandet:</translation>
    </message>
</context>
<context>
    <name>PropModificatori</name>
    <message>
        <source>Modifier</source>
        <translation>Modifierare</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Benämning:</translation>
    </message>
    <message>
        <source>Value [%]:</source>
        <translation>Värde [%]:</translation>
    </message>
</context>
<context>
    <name>PropOperatori</name>
    <message>
        <source>Operator</source>
        <translation>Operatör</translation>
    </message>
    <message>
        <source>Name and surname:</source>
        <translation>För- och efternamn:</translation>
    </message>
</context>
<context>
    <name>PropOpzioni</name>
    <message>
        <source>Options A</source>
        <translation>Alternativ A</translation>
    </message>
    <message>
        <source>Text mode</source>
        <translation>Textläge</translation>
    </message>
    <message>
        <source>Graphics mode</source>
        <translation>Grafikläge</translation>
    </message>
    <message>
        <source>No heading</source>
        <translation>Inget huvud</translation>
    </message>
    <message>
        <source>Graphics and Text mode</source>
        <translation>Grafik- och textläge</translation>
    </message>
    <message>
        <source>Automatic alignement</source>
        <translation>Automatisk justering</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Kvitto</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Faktura</translation>
    </message>
    <message>
        <source>Ticket</source>
        <translation>Kvitto</translation>
    </message>
    <message>
        <source>Print data</source>
        <translation>Skriv ut datum</translation>
    </message>
    <message>
        <source>Print time</source>
        <translation>Skriv ut tid</translation>
    </message>
    <message>
        <source>Compulsori/Not Compulsori</source>
        <translation>Obligatorisk/Frivillig</translation>
    </message>
    <message>
        <source>Pc com. port</source>
        <translation>PC-port</translation>
    </message>
    <message>
        <source>During the comunication data transfert operation this flag must be set on your KX400 device on Pc Serilal Com.</source>
        <translation>Under dataöverföringen måste det här alternativet stå på seriell PC-port i din Kx400.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>Avrundning</translation>
    </message>
    <message>
        <source>Number of copy</source>
        <translation>Antal kopior</translation>
    </message>
    <message>
        <source>Beep keys</source>
        <translation>Tangentljud</translation>
    </message>
    <message>
        <source>Operator settings</source>
        <translation>Operatörsinställningar</translation>
    </message>
    <message>
        <source>Conf. Serial Two</source>
        <translation>Inst. seriell två</translation>
    </message>
    <message>
        <source>Ticket Copy</source>
        <translation>Kvittokopia</translation>
    </message>
    <message>
        <source>Caption and Price 2</source>
        <translation>Benämning och pris 2</translation>
    </message>
    <message>
        <source>Number of decimal</source>
        <translation>Antal decimaler</translation>
    </message>
    <message>
        <source>Secondary read</source>
        <translation>Sekundär avläsning</translation>
    </message>
    <message>
        <source>Differential invoice</source>
        <translation>Samlingsfaktura</translation>
    </message>
    <message>
        <source>Optional ticket print</source>
        <translation>Valfri kvittoutskrift</translation>
    </message>
    <message>
        <source>Protected menu</source>
        <translation>Skyddad meny</translation>
    </message>
    <message>
        <source>Show only change</source>
        <translation>Visa bara växel</translation>
    </message>
    <message>
        <source>Departement in stub mode</source>
        <translation>Avdelning i talongläge</translation>
    </message>
    <message>
        <source>Machine number</source>
        <translation>Maskinnummer</translation>
    </message>
</context>
<context>
    <name>PropOpzioniB</name>
    <message>
        <source>Options B</source>
        <translation>Alternativ B</translation>
    </message>
    <message>
        <source>Show customer balance</source>
        <translation>Visa kundsaldo</translation>
    </message>
    <message>
        <source>Print progressive gross</source>
        <translation>Skriv ut löpande totalsumma</translation>
    </message>
    <message>
        <source>Check fiscal code</source>
        <translation>Kontrollera org.nr</translation>
    </message>
    <message>
        <source>Customer scrolled message</source>
        <translation>Rullande kundmeddelande</translation>
    </message>
</context>
<context>
    <name>PropReparti</name>
    <message>
        <source>Departements</source>
        <translation>Avdelningar</translation>
    </message>
    <message>
        <source>Single beat</source>
        <translation>Enkelslag</translation>
    </message>
    <message>
        <source>Description 1:</source>
        <translation>Benämning 1:</translation>
    </message>
    <message>
        <source>Description 2:</source>
        <translation>Benämning 2:</translation>
    </message>
    <message>
        <source>Price 1:</source>
        <translation>Pris 1:</translation>
    </message>
    <message>
        <source>Price 2:</source>
        <translation>Pris 2:</translation>
    </message>
    <message>
        <source>Max amount:</source>
        <translation>Maxbelopp:</translation>
    </message>
    <message>
        <source>VAT 1</source>
        <translation>Moms 1</translation>
    </message>
    <message>
        <source>Description VAT 1</source>
        <translation>Benämning moms 1</translation>
    </message>
    <message>
        <source>VAT 2</source>
        <translation>Moms 2</translation>
    </message>
    <message>
        <source>Description VAT 2</source>
        <translation>Benämning moms 2</translation>
    </message>
</context>
<context>
    <name>PropSocieta</name>
    <message>
        <source>Society</source>
        <translation>Företag</translation>
    </message>
    <message>
        <source>Society head:</source>
        <translation>Företagsnamn:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adress:</translation>
    </message>
    <message>
        <source>C.F./P.VAT:</source>
        <translation>Org.nr/Momsreg.nr:</translation>
    </message>
    <message>
        <source>Unconditional discound [%]:</source>
        <translation>Fast rabatt [%]:</translation>
    </message>
</context>
<context>
    <name>PropTiketDay</name>
    <message>
        <source>Ticket day</source>
        <translation>Måltidskuponger</translation>
    </message>
    <message>
        <source>Vat</source>
        <translation>Moms</translation>
    </message>
    <message>
        <source>Parcelling out [%]</source>
        <translation>Fördelning [%]</translation>
    </message>
</context>
<context>
    <name>PropertyPage</name>
    <message>
        <source>Edit %1</source>
        <translation>Redigera %1</translation>
    </message>
</context>
<context>
    <name>PswStrings</name>
    <message>
        <source>VlPswFl.dll Error</source>
        <translation>Fel i VlPswFl.dll</translation>
    </message>
    <message>
        <source>File: %s not open. Veryfy if the path file is correct.</source>
        <translation>Filen %s öppnades inte. Kontrollera att sökvägen är rätt.</translation>
    </message>
    <message>
        <source>The file %s is not a right version and not contain the informations needed.</source>
        <translation>Filen %s har fel version och saknar den information som behövs.</translation>
    </message>
    <message>
        <source>The file %s not contain the informations about the device logos.</source>
        <translation>Filen %s saknar information om enhetens logotyper.</translation>
    </message>
    <message>
        <source>The file %s not contain the informations about the device fonts.</source>
        <translation>Filen %s saknar information om enhetens teckensnitt.</translation>
    </message>
    <message>
        <source>File: %s is empty.</source>
        <translation>Filen %s är tom.</translation>
    </message>
    <message>
        <source>Not all byte are succesfully load from file %s.</source>
        <translation>Alla byte från filen %s lästes inte in.</translation>
    </message>
    <message>
        <source>Problem encountered during manipulation byte in to file: %s. Opeartion aborted!</source>
        <translation>Problem vid bearbetning av byte i filen %s. Åtgärden avbröts!</translation>
    </message>
    <message>
        <source>Problem encountered during manipulation byte GSI in to file: %s. Operation aborted.</source>
        <translation>Problem vid bearbetning av GSI-byten i filen %s. Åtgärden avbröts.</translation>
    </message>
</context>
<context>
    <name>RecordPage</name>
    <message>
        <source>Selected PLU</source>
        <translation>Vald PLU</translation>
    </message>
    <message>
        <source>Selected Rate</source>
        <translation>Vald sats</translation>
    </message>
    <message>
        <source>Customer selected</source>
        <translation>Vald kund</translation>
    </message>
    <message>
        <source>Select convention</source>
        <translation>Valt avtal</translation>
    </message>
    <message>
        <source>Selected Modified</source>
        <translation>Vald modifierare</translation>
    </message>
    <message>
        <source>Selezione Operatore</source>
        <translation>Vald operatör</translation>
    </message>
    <message>
        <source>Departement selected</source>
        <translation>Vald avdelning</translation>
    </message>
    <message>
        <source>Society selected</source>
        <translation>Valt företag</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Gå till</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Nummer:</translation>
    </message>
</context>
<context>
    <name>RegHndStrings</name>
    <message>
        <source>VlRegHnd.dll</source>
        <translation>VlRegHnd.dll</translation>
    </message>
    <message>
        <source>Error, not write the the subkey %s..%s into registry.</source>
        <translation>Fel: undernyckeln %s..%s kunde inte skrivas i registret.</translation>
    </message>
    <message>
        <source>The sub registry key:..\%s is not present.
Veryfy the registry configuration integrity.</source>
        <translation>Registrets undernyckel ..\%s saknas.
Kontrollera registrets konfiguration.</translation>
    </message>
    <message>
        <source>It is not possible to write the:..%s sub key.
Verify the registry integrity.</source>
        <translation>Undernyckeln ..%s kan inte skrivas.
Kontrollera registret.</translation>
    </message>
</context>
<context>
    <name>SComAmStrings</name>
    <message>
        <source>VsComAm Error</source>
        <translation>Fel i VsComAm</translation>
    </message>
    <message>
        <source>Error %d: not initialized DCB system for backup.
Variable %s</source>
        <translation>Fel %d: systemets DCB för säkerhetskopian är inte initierad.
Variabel %s</translation>
    </message>
    <message>
        <source>Error %d: not initialized DCB used by serial port.
 Variable %s</source>
        <translation>Fel %d: serieportens DCB är inte initierad.
 Variabel %s</translation>
    </message>
    <message>
        <source>Error %d. Load COMMPROP struct failed.
Variable: %s.</source>
        <translation>Fel %d. COMMPROP-strukturen kunde inte läsas in.
Variabel: %s.</translation>
    </message>
    <message>
        <source>Error %d. The timeou value not setting.
Variable %s.</source>
        <translation>Fel %d. Tidsgränsen ställdes inte in.
Variabel %s.</translation>
    </message>
    <message>
        <source>Error %d. Default system timeou value not loaded.
Variable %s.</source>
        <translation>Fel %d. Systemets standardtidsgräns lästes inte in.
Variabel %s.</translation>
    </message>
    <message>
        <source>System error %d.
Not restore the original DCB structure.</source>
        <translation>Systemfel %d.
Den ursprungliga DCB-strukturen återställdes inte.</translation>
    </message>
    <message>
        <source>System error%d.
The comunication port handle not closed.</source>
        <translation>Systemfel %d.
Kommunikationsportens referens stängdes inte.</translation>
    </message>
    <message>
        <source>System error: %d. Debug file %s not created.</source>
        <translation>Systemfel: %d. Felsökningsfilen %s skapades inte.</translation>
    </message>
    <message>
        <source>Error impossible to set a new baud rate value.</source>
        <translation>Fel: den nya överföringshastigheten kan inte ställas in.</translation>
    </message>
    <message>
        <source>Error %d.
Impossible to set the timeout value for this port (%s).</source>
        <translation>Fel %d.
Tidsgränsen för porten (%s) kan inte ställas in.</translation>
    </message>
    <message>
        <source>Error %d.
Impossible to set the DCB structure.
Variable: %s.</source>
        <translation>Fel %d.
DCB-strukturen kan inte ställas in.
Variabel: %s.</translation>
    </message>
    <message>
        <source>System error %d.\Original timeout structure value not restored.</source>
        <translation>Systemfel %d.\Den ursprungliga tidsgränsstrukturen återställdes inte.</translation>
    </message>
    <message>
        <source>System Error: %d on comunication port: %s.</source>
        <translation>Systemfel: %d på kommunikationsporten: %s.</translation>
    </message>
    <message>
        <source>Impossible to detect the right baud rate for this device.</source>
        <translation>Enhetens rätta överföringshastighet kan inte avgöras.</translation>
    </message>
    <message>
        <source>Error on comunication device phase.
Veryfy the correct device model or if the data cable is right.</source>
        <translation>Fel vid kommunikationen med enheten.
Kontrollera enhetsmodellen och datakabeln.</translation>
    </message>
    <message>
        <source>Error system: %d. Impossible to set the new value into DCB structure for this device.</source>
        <translation>Systemfel: %d. Det nya värdet kan inte ställas in i enhetens DCB-struktur.</translation>
    </message>
    <message>
        <source>Error: %d (ERROR_MS_CTS_LOW_PRN_BUSY) on CTS line (for example the  CTS is higth on the contrary is low).</source>
        <translation>Fel: %d (ERROR_MS_CTS_LOW_PRN_BUSY) på CTS-linjen (till exempel är CTS låg i stället för hög).</translation>
    </message>
    <message>
        <source>Error: %d (ERROR_COM_DEVICE_ON_CTS). Data transfer interrupted</source>
        <translation>Fel: %d (ERROR_COM_DEVICE_ON_CTS). Dataöverföringen avbröts</translation>
    </message>
    <message>
        <source>Error on GSI detection phase.
The device value returned %d is different from configuration file value %d.</source>
        <translation>Fel vid GSI-identifieringen.
Enhetens värde %d skiljer sig från konfigurationsfilens värde %d.</translation>
    </message>
    <message>
        <source>Generic error on comunication device.
Operation aborted.</source>
        <translation>Allmänt fel vid kommunikationen med enheten.
Åtgärden avbröts.</translation>
    </message>
    <message>
        <source>Error. I have a problem to load the %u command %s</source>
        <translation>Fel när kommando %u %s lästes in</translation>
    </message>
    <message>
        <source>Verify that the printer is ON or it is connected to PC</source>
        <translation>Kontrollera att skrivaren är på och ansluten till datorn</translation>
    </message>
    <message>
        <source>The model printer detected is wrong!
Verify if the printer is able to comunicate with PC or the model printer selected is wrong.</source>
        <translation>Fel skrivarmodell hittades!
Kontrollera att skrivaren kan kommunicera med datorn och att rätt modell är vald.</translation>
    </message>
</context>
<context>
    <name>SafeSendStrings</name>
    <message>
        <source>Backup before send</source>
        <translation>Säkerhetskopia före sändning</translation>
    </message>
    <message>
        <source>The send was stopped before writing: the register was not touched.</source>
        <translation>Sändningen stoppades före skrivningen: kassan rördes inte.</translation>
    </message>
    <message>
        <source>The backup folder %s cannot be used: %s.</source>
        <translation>Mappen för säkerhetskopior %s kan inte användas: %s.</translation>
    </message>
    <message>
        <source>The backup of the register&apos;s memory could not be written to %s.</source>
        <translation>Säkerhetskopian av kassans minne kunde inte skrivas till %s.</translation>
    </message>
    <message>
        <source>The backup written to %s could not be read back equal to the register&apos;s memory.</source>
        <translation>Säkerhetskopian i %s lästes inte tillbaka lika med kassans minne.</translation>
    </message>
    <message>
        <source>The register&apos;s memory could not be read for the backup.</source>
        <translation>Kassans minne kunde inte läsas för säkerhetskopian.</translation>
    </message>
    <message>
        <source>The backup was stopped before its end.</source>
        <translation>Säkerhetskopieringen stoppades före slutet.</translation>
    </message>
    <message>
        <source>The register&apos;s memory is laid out differently from the document&apos;s image, so the document cannot be sent to this register.</source>
        <translation>Kassans minne är ordnat på annat sätt än dokumentets avbild, så dokumentet kan inte skickas till den här kassan.</translation>
    </message>
    <message>
        <source>Send preview</source>
        <translation>Förhandsgranska sändning</translation>
    </message>
    <message>
        <source>The register already holds the programming of this document: no table, record or field differs.
Do you want to send it anyway?</source>
        <translation>Kassan har redan dokumentets programmering: ingen tabell, post eller fält skiljer sig.
Vill du skicka den ändå?</translation>
    </message>
    <message>
        <source>Changes to the register&apos;s programming: %d (register -&gt; document)</source>
        <translation>Ändringar i kassans programmering: %d (kassa -&gt; dokument)</translation>
    </message>
    <message>
        <source>Do you want to send these changes to the register?</source>
        <translation>Vill du skicka ändringarna till kassan?</translation>
    </message>
    <message>
        <source>Verify send</source>
        <translation>Kontrollera sändning</translation>
    </message>
    <message>
        <source>Verified: the register holds the %d bytes sent.</source>
        <translation>Kontrollerat: kassan har de %d byte som skickades.</translation>
    </message>
    <message>
        <source>Verification failed: %d bytes read back from the register differ from the image sent, in blocks %s (sent -&gt; register):</source>
        <translation>Kontrollen misslyckades: %d byte som lästes tillbaka från kassan skiljer sig från den skickade avbilden, i blocken %s (skickat -&gt; kassa):</translation>
    </message>
    <message>
        <source>Verification failed: the register&apos;s memory could not be read back, so the send is not verified.</source>
        <translation>Kontrollen misslyckades: kassans minne kunde inte läsas tillbaka, så sändningen är inte kontrollerad.</translation>
    </message>
    <message>
        <source>The verification was stopped before its end: the send is not verified.</source>
        <translation>Kontrollen stoppades före slutet: sändningen är inte kontrollerad.</translation>
    </message>
    <message>
        <source>To undo the send, restore the register from the backup %s.</source>
        <translation>Ångra sändningen genom att återställa kassan från säkerhetskopian %s.</translation>
    </message>
    <message>
        <source>No backup was made before this send.</source>
        <translation>Ingen säkerhetskopia gjordes före sändningen.</translation>
    </message>
    <message>
        <source>The differences lie outside the tables.</source>
        <translation>Skillnaderna ligger utanför tabellerna.</translation>
    </message>
    <message>
        <source>Restore register from backup</source>
        <translation>Återställ kassan från en säkerhetskopia</translation>
    </message>
    <message>
        <source>The register&apos;s memory will be replaced with the backup %s.
Do you want to continue?</source>
        <translation>Kassans minne ersätts med säkerhetskopian %s.
Vill du fortsätta?</translation>
    </message>
    <message>
        <source>The document %s holds no image of a register&apos;s memory: it cannot be restored.</source>
        <translation>Dokumentet %s innehåller ingen avbild av en kassas minne: det kan inte återställas.</translation>
    </message>
    <message>
        <source>The register was restored from the backup.</source>
        <translation>Kassan återställdes från säkerhetskopian.</translation>
    </message>
    <message>
        <source>The backup %s is of a register of %s; this document talks to a register of %s.</source>
        <translation>Säkerhetskopian %s är från en kassa för %s; det här dokumentet talar med en kassa för %s.</translation>
    </message>
    <message>
        <source>The register&apos;s memory may be partly written: restore it again from the backup %s.</source>
        <translation>Kassans minne kan vara delvis skrivet: återställ det igen från säkerhetskopian %s.</translation>
    </message>
    <message>
        <source>backup and send</source>
        <translation>säkerhetskopia och sändning</translation>
    </message>
    <message>
        <source>backup, send and verification</source>
        <translation>säkerhetskopia, sändning och kontroll</translation>
    </message>
    <message>
        <source>send and verification</source>
        <translation>sändning och kontroll</translation>
    </message>
    <message>
        <source>The register already holds this image byte for byte: nothing was written.</source>
        <translation>Kassan har redan den här avbilden byte för byte: inget skrevs.</translation>
    </message>
    <message>
        <source>Blocks to write: %d of %d (%s).</source>
        <translation>Block att skriva: %d av %d (%s).</translation>
    </message>
    <message>
        <source>The send stopped at block %d; blocks written before it: %s.</source>
        <translation>Sändningen stannade vid block %d; block skrivna dessförinnan: %s.</translation>
    </message>
</context>
<context>
    <name>SendPreviewDialog</name>
    <message>
        <source>Table, record and field</source>
        <translation>Tabell, post och fält</translation>
    </message>
    <message>
        <source>In the register</source>
        <translation>I kassan</translation>
    </message>
    <message>
        <source>After the send</source>
        <translation>Efter sändningen</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>(the table)</source>
        <translation>(tabellen)</translation>
    </message>
    <message>
        <source>present</source>
        <translation>finns</translation>
    </message>
    <message>
        <source>absent</source>
        <translation>saknas</translation>
    </message>
    <message>
        <source>records</source>
        <translation>poster</translation>
    </message>
</context>
<context>
    <name>SerialStrings</name>
    <message>
        <source>Serial port %s does not exist.</source>
        <translation>Serieporten %s finns inte.</translation>
    </message>
    <message>
        <source>Serial port %s is in use by another program.</source>
        <translation>Serieporten %s används av ett annat program.</translation>
    </message>
    <message>
        <source>Serial port %s cannot be opened: %s.</source>
        <translation>Serieporten %s kan inte öppnas: %s.</translation>
    </message>
    <message>
        <source>Serial port %s has no device behind it.</source>
        <translation>Serieporten %s har ingen enhet bakom sig.</translation>
    </message>
    <message>
        <source>%s is not a serial port.</source>
        <translation>%s är inte en serieport.</translation>
    </message>
    <message>
        <source>No permission to open serial port %s (the user may need to join the port&apos;s group, often &quot;dialout&quot;).</source>
        <translation>Behörighet saknas för att öppna serieporten %s (användaren kan behöva gå med i portens grupp, ofta &quot;dialout&quot;).</translation>
    </message>
    <message>
        <source>No permission to open serial port %s: %s is kept for the administrator (group &quot;root&quot;, mode %s). Ask the administrator to give it to a group of users, such as &quot;dialout&quot;.</source>
        <translation>Behörighet saknas för att öppna serieporten %s: %s är reserverad för administratören (grupp &quot;root&quot;, läge %s). Be administratören att ge den till en grupp användare, till exempel &quot;dialout&quot;.</translation>
    </message>
    <message>
        <source>No permission to open serial port %s: %s does not let its group &quot;%s&quot; read and write it (mode %s). Ask the administrator to allow it.</source>
        <translation>Behörighet saknas för att öppna serieporten %s: %s låter inte sin grupp &quot;%s&quot; läsa och skriva (läge %s). Be administratören att tillåta det.</translation>
    </message>
    <message>
        <source>No permission to open serial port %s: user &quot;%s&quot; is in the group &quot;%s&quot; of %s, and the system still refuses it. Ask the administrator.</source>
        <translation>Behörighet saknas för att öppna serieporten %s: användaren &quot;%s&quot; är med i gruppen &quot;%s&quot; för %s, och systemet vägrar ändå. Fråga administratören.</translation>
    </message>
    <message>
        <source>No permission to open serial port %s: user &quot;%s&quot; has joined the group &quot;%s&quot; of %s, but this session started before. Log out and back in (or start the program from &quot;newgrp %s&quot;).</source>
        <translation>Behörighet saknas för att öppna serieporten %s: användaren &quot;%s&quot; har gått med i gruppen &quot;%s&quot; för %s, men den här sessionen startade innan. Logga ut och in igen (eller starta programmet från &quot;newgrp %s&quot;).</translation>
    </message>
    <message>
        <source>No permission to open serial port %s: %s belongs to the group &quot;%s&quot;, and user &quot;%s&quot; is not in it. Join it with &quot;sudo usermod -aG %s %s&quot;, then log out and back in.</source>
        <translation>Behörighet saknas för att öppna serieporten %s: %s tillhör gruppen &quot;%s&quot;, och användaren &quot;%s&quot; är inte med i den. Gå med med &quot;sudo usermod -aG %s %s&quot; och logga sedan ut och in igen.</translation>
    </message>
</context>
<context>
    <name>TableFileCommands</name>
    <message>
        <source>Export table</source>
        <translation>Exportera tabell</translation>
    </message>
    <message>
        <source>Exported %1 to %2</source>
        <translation>%1 exporterad till %2</translation>
    </message>
    <message>
        <source>Import table</source>
        <translation>Importera tabell</translation>
    </message>
    <message>
        <source>Imported %1 %2 into %3 (%4 changed) from %5</source>
        <translation>Importerade %1 %2 till %3 (%4 ändrade) från %5</translation>
    </message>
    <message>
        <source>Nothing was imported: 1 problem.</source>
        <translation>Inget importerades: 1 problem.</translation>
    </message>
    <message>
        <source>Nothing was imported: %1 problems.</source>
        <translation>Inget importerades: %1 problem.</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... och %1 till.</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>Importera %1</translation>
    </message>
</context>
<context>
    <name>TableGrid</name>
    <message>
        <source>Text in any column</source>
        <translation>Text i valfri kolumn</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 poster</translation>
    </message>
    <message>
        <source>%1 of %2 records</source>
        <translation>%1 av %2 poster</translation>
    </message>
</context>
<context>
    <name>TableGridModel</name>
    <message>
        <source>Edit %1, %2</source>
        <translation>Redigera %1, %2</translation>
    </message>
    <message>
        <source>the register is being read or written</source>
        <translation>kassan läses eller skrivs</translation>
    </message>
    <message>
        <source>outside the table</source>
        <translation>utanför tabellen</translation>
    </message>
    <message>
        <source>a record keeps its number</source>
        <translation>en post behåller sitt nummer</translation>
    </message>
    <message>
        <source>
... and %1 more.</source>
        <translation>
... och %1 till.</translation>
    </message>
    <message>
        <source>%1: the table refused 1 cell.</source>
        <translation>%1: tabellen avvisade 1 cell.</translation>
    </message>
    <message>
        <source>%1: the table refused %2 cells.</source>
        <translation>%1: tabellen avvisade %2 celler.</translation>
    </message>
</context>
<context>
    <name>TableGridView</name>
    <message>
        <source>Nothing was pasted: a block of %1 x %2 cells does not fit from %3, %4, where the grid has %5 x %6 cells left.</source>
        <translation>Inget klistrades in: ett block på %1 x %2 celler får inte plats från %3, %4, där rutnätet har %5 x %6 celler kvar.</translation>
    </message>
    <message>
        <source>Paste %1 cells</source>
        <translation>Klistra in %1 celler</translation>
    </message>
    <message>
        <source>Nothing was pasted</source>
        <translation>Inget klistrades in</translation>
    </message>
    <message>
        <source>Clear %1 cells</source>
        <translation>Rensa %1 celler</translation>
    </message>
    <message>
        <source>Nothing was cleared</source>
        <translation>Inget rensades</translation>
    </message>
</context>
<context>
    <name>TillmateView</name>
    <message>
        <source>Register console</source>
        <translation>Kassakonsol</translation>
    </message>
    <message>
        <source>Load Nvram from Kx400</source>
        <translation>Läs in NVram från Kx400</translation>
    </message>
    <message>
        <source>Send Nvram to Kx400</source>
        <translation>Skicka NVram till Kx400</translation>
    </message>
    <message>
        <source>Stop Load/Send</source>
        <translation>Stoppa inläsning/sändning</translation>
    </message>
    <message>
        <source>Upgrade Kx400</source>
        <translation>Uppgradera Kx400</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>På/Av</translation>
    </message>
    <message>
        <source>Autoset baud rate 38400 bps</source>
        <translation>Byt automatiskt till 38400 bps</translation>
    </message>
    <message>
        <source>Backup before send</source>
        <translation>Säkerhetskopia före sändning</translation>
    </message>
    <message>
        <source>Verify after send</source>
        <translation>Kontrollera efter sändning</translation>
    </message>
    <message>
        <source>Verify all memory</source>
        <translation>Kontrollera hela minnet</translation>
    </message>
    <message>
        <source>Read the register&apos;s whole memory back after a send, not only the blocks written</source>
        <translation>Läser tillbaka kassans hela minne efter en sändning, inte bara de skrivna blocken</translation>
    </message>
    <message>
        <source>Safe send</source>
        <translation>Säker sändning</translation>
    </message>
    <message>
        <source>No time read</source>
        <translation>Ingen tid läst</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Läs</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ställ</translation>
    </message>
    <message>
        <source>Data and time for Kx400</source>
        <translation>Datum och tid för Kx400</translation>
    </message>
    <message>
        <source>Comunication port not init.</source>
        <translation>Kommunikationsporten är inte initierad.</translation>
    </message>
    <message>
        <source>Comunication selected port</source>
        <translation>Vald kommunikationsport</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Active Thread...</source>
        <translation>Aktiv process...</translation>
    </message>
    <message>
        <source>Bank transfert</source>
        <translation>Blocköverföring</translation>
    </message>
    <message>
        <source>Thread data flus</source>
        <translation>Processens dataflöde</translation>
    </message>
    <message>
        <source>Load Nvr from Kx400</source>
        <translation>Inläsning av NVR från Kx400</translation>
    </message>
    <message>
        <source>Send Nvr to Kx400</source>
        <translation>Sändning av NVR till Kx400</translation>
    </message>
    <message>
        <source>Kx400 upgrade firmware</source>
        <translation>Uppgradering av Kx400:s fasta program</translation>
    </message>
    <message>
        <source>No active thread...</source>
        <translation>Ingen aktiv process...</translation>
    </message>
    <message>
        <source>Show the register console</source>
        <translation>Visa kassakonsolen</translation>
    </message>
    <message>
        <source>Fold the register console away</source>
        <translation>Dölj kassakonsolen</translation>
    </message>
</context>
<context>
    <name>TillmateViewGrid</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>One record at a time on the pages</source>
        <translation>En post åt gången på sidorna</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Rutnät</translation>
    </message>
    <message>
        <source>The record tables as grids (Ctrl+G)</source>
        <translation>Posttabellerna som rutnät (Ctrl+G)</translation>
    </message>
</context>
<context>
    <name>TransferStrings</name>
    <message>
        <source>Tillmate</source>
        <translation>Tillmate</translation>
    </message>
    <message>
        <source>Impossible to synchronize the CTS signal. Power down the Kx400 and try again.</source>
        <translation>CTS-signalen kan inte synkroniseras. Stäng av Kx400 och försök igen.</translation>
    </message>
    <message>
        <source>Data and time are succesfully initialized.</source>
        <translation>Datum och tid är inställda.</translation>
    </message>
    <message>
        <source>Set Data/Time</source>
        <translation>Ställ datum/tid</translation>
    </message>
    <message>
        <source>General error on CTS data signal. Data transfert process aborted.</source>
        <translation>Allmänt fel på CTS-signalen. Dataöverföringen avbröts.</translation>
    </message>
    <message>
        <source>It is impossible to comunicate with the Kx400 device from this document nationality version.\The document nationality version and the Kx400 nationality version must be equal.</source>
        <translation>Det går inte att kommunicera med Kx400 från det här dokumentets landsversion.\Dokumentets och Kx400:ns landsversion måste vara lika.</translation>
    </message>
    <message>
        <source>Error on GSI detection phase.
The device value returned %d is different from configuration file value %d.</source>
        <translation>Fel vid GSI-identifieringen.
Enhetens värde %d skiljer sig från konfigurationsfilens värde %d.</translation>
    </message>
    <message>
        <source>Load data from Kx400</source>
        <translation>Läs in data från Kx400</translation>
    </message>
    <message>
        <source>Load NVRam operation is will to begin. Do you want to continue?</source>
        <translation>Inläsningen av NVRam börjar nu. Vill du fortsätta?</translation>
    </message>
    <message>
        <source>Error on read the number of total addres into Kx400.</source>
        <translation>Fel vid läsning av det totala antalet adresser i Kx400.</translation>
    </message>
    <message>
        <source>Command for load address from Kx400 aborted!</source>
        <translation>Kommandot för att läsa adresser från Kx400 avbröts!</translation>
    </message>
    <message>
        <source>It is not possible to allocate the necessary Pc ram memory space for load data from Kx400.</source>
        <translation>Det minne som behövs i datorn för att läsa in data från Kx400 kan inte reserveras.</translation>
    </message>
    <message>
        <source>Memory allocated too many small for data read from KX400.
Operation aborted.</source>
        <translation>Det reserverade minnet är för litet för data som lästs från Kx400.
Åtgärden avbröts.</translation>
    </message>
    <message>
        <source>Data line not ready. CTS status error.</source>
        <translation>Datalinjen är inte redo. CTS-statusfel.</translation>
    </message>
    <message>
        <source>Checksum error. Operation abort!</source>
        <translation>Kontrollsummefel. Åtgärden avbröts!</translation>
    </message>
    <message>
        <source>Stop load data process</source>
        <translation>Stoppa inläsningen</translation>
    </message>
    <message>
        <source>Do you want to break the load data process from Kx400?</source>
        <translation>Vill du avbryta inläsningen av data från Kx400?</translation>
    </message>
    <message>
        <source>An error was occurred during the load data process.
The operation aborted.</source>
        <translation>Ett fel uppstod under inläsningen av data.
Åtgärden avbröts.</translation>
    </message>
    <message>
        <source>Load data from Kx400 succesfully completed.</source>
        <translation>Inläsningen av data från Kx400 är klar.</translation>
    </message>
    <message>
        <source>The data read from the Kx400 do not make a valid document (its address index does not suit them). The document was not changed.</source>
        <translation>De data som lästes från Kx400 bildar inget giltigt dokument (adressindexet passar inte). Dokumentet ändrades inte.</translation>
    </message>
    <message>
        <source>Send data to Kx400</source>
        <translation>Skicka data till Kx400</translation>
    </message>
    <message>
        <source>Send NVram operation is will to begin.
This operation will move the data present into document inside to your Kx400 device.
Every data present into Kx400 will be replaced with the data document.
Do you want to continue?</source>
        <translation>Sändningen av NVram börjar nu.
Den flyttar dokumentets data till din Kx400.
Alla data i Kx400 ersätts med dokumentets data.
Vill du fortsätta?</translation>
    </message>
    <message>
        <source>Error on setting the baud rate at 38400 bps, the process abort!
Tray again. Disable the autoset baud rate detection.</source>
        <translation>Fel vid byte till 38400 bps, processen avbröts!
Försök igen med automatisk hastighet avstängd.</translation>
    </message>
    <message>
        <source>Stop send data process</source>
        <translation>Stoppa sändningen</translation>
    </message>
    <message>
        <source>You can break the send data process from Kx400. If You break this operation remember that You must complete the send data process before to use the Kx400. If the send data process is non complete and Yuo use your device, it is possible that: every Kx400 data can be loss.
 Do you want to break the send data process from Kx400?</source>
        <translation>Du kan avbryta sändningen av data till Kx400. Om du avbryter måste du slutföra en sändning innan du använder Kx400. Om sändningen inte är klar och du använder enheten kan alla data i Kx400 gå förlorade.
 Vill du avbryta sändningen av data till Kx400?</translation>
    </message>
    <message>
        <source>Error on comunication port. This device not return at 9600 baud.
Operation abort!</source>
        <translation>Fel på kommunikationsporten. Enheten återgår inte till 9600 baud.
Åtgärden avbröts!</translation>
    </message>
    <message>
        <source>An error was occurred during the send data process.
The operation aborted.</source>
        <translation>Ett fel uppstod under sändningen av data.
Åtgärden avbröts.</translation>
    </message>
    <message>
        <source>Send data from Kx400 succesfully completed.</source>
        <translation>Sändningen av data till Kx400 är klar.</translation>
    </message>
    <message>
        <source>Kx400 Baud rate is: %d, but  Comunication Pc port baud rate is: %d! Comunication process aborted</source>
        <translation>Kx400:s hastighet är %d, men datorportens hastighet är %d! Kommunikationen avbröts</translation>
    </message>
    <message>
        <source>The your Kx400 firmware is very old.
Plese upgrade your device with a new firmware version.</source>
        <translation>Din Kx400 har mycket gammalt fast program.
Uppgradera enheten med en ny version.</translation>
    </message>
    <message>
        <source>The Kx400 firmware is too many new for this program release.
This program could not be enabled to menage right the Kx400 data.
Do you want to continue anyhow?</source>
        <translation>Kx400:s fasta program är för nytt för den här programversionen.
Programmet kanske inte hanterar Kx400:s data rätt.
Vill du fortsätta ändå?</translation>
    </message>
    <message>
        <source>The Kx400 data are not manage by this software version.
This firmware version is not manage by this program version.
Thi operation is not possible!</source>
        <translation>Den här programversionen hanterar inte Kx400:s data.
Den här versionen av det fasta programmet hanteras inte.
Åtgärden är inte möjlig!</translation>
    </message>
    <message>
        <source>The release value get from the (%s) printer are not valid.
Veryfy if there are the general comunications problems.</source>
        <translation>Versionen som lästes från skrivaren (%s) är ogiltig.
Kontrollera om det finns kommunikationsproblem.</translation>
    </message>
    <message>
        <source>Thr document data is not compatible with the Kx400 firmware release.
The operation aborted!</source>
        <translation>Dokumentets data passar inte Kx400:s version av det fasta programmet.
Åtgärden avbröts!</translation>
    </message>
    <message>
        <source>Upgrade Kx400</source>
        <translation>Uppgradera Kx400</translation>
    </message>
    <message>
        <source>The upgrade process is stopped by user.</source>
        <translation>Uppgraderingen stoppades av användaren.</translation>
    </message>
    <message>
        <source>The release value: %s returned by the device is not a valid format value. The device is bad or You have a problem on the serial comunication port.</source>
        <translation>Versionen %s från enheten har ogiltigt format. Enheten är trasig eller det är problem med serieporten.</translation>
    </message>
    <message>
        <source>You are still to upgrade your device witch an old firmware version (%s). The current release version of firmware is: %s. Do you want to continue this operation?</source>
        <translation>Du håller på att uppgradera enheten med en gammal version av det fasta programmet (%s). Den aktuella versionen är: %s. Vill du fortsätta?</translation>
    </message>
    <message>
        <source>The upgrade operation will reset every data into non volatile ram. Before the upgrade operation print out the differrend invoice (if this option is enable).
 Also print out the day report.
If it is necessary get a backup of data into your device.</source>
        <translation>Uppgraderingen nollställer alla data i det beständiga minnet. Skriv före uppgraderingen ut samlingsfakturorna (om alternativet är på).
 Skriv också ut dagsrapporten.
Gör vid behov en säkerhetskopia av enhetens data.</translation>
    </message>
    <message>
        <source>File: %s for upgrade operation not open. Verify if this file is in use by another process.</source>
        <translation>Uppgraderingsfilen %s öppnades inte. Kontrollera om en annan process använder den.</translation>
    </message>
    <message>
        <source>Is not possible to load the %d esim upgrade bank flash into Pc memory. Dinamic allocation process failed.</source>
        <translation>Uppgraderingens flashbank %d kan inte läsas in i datorns minne. Dynamisk minnesreservering misslyckades.</translation>
    </message>
    <message>
        <source>Not all file: %s for upgrade firmware is load into Pc ram. Operation aborted!</source>
        <translation>Uppgraderingsfilen %s lästes inte in helt i datorns minne. Åtgärden avbröts!</translation>
    </message>
    <message>
        <source>Not all file %s is load on Pc Ram. Load %d byte instead %d.</source>
        <translation>Filen %s lästes inte in helt i datorns minne. %d byte lästes i stället för %d.</translation>
    </message>
    <message>
        <source>Decoded operation failed. Operation aborted!</source>
        <translation>Avkodningen misslyckades. Åtgärden avbröts!</translation>
    </message>
    <message>
        <source>You have ended the upgrade operation. Remember that: reset your KX400 (tour-off and tour-on the device).</source>
        <translation>Uppgraderingen är klar. Kom ihåg att starta om Kx400 (stäng av och slå på enheten).</translation>
    </message>
    <message>
        <source>Error checksum. Operation aborted!</source>
        <translation>Kontrollsummefel. Åtgärden avbröts!</translation>
    </message>
    <message>
        <source>Bank not delet or not programmed. Operation Aborted!</source>
        <translation>Banken raderades eller programmerades inte. Åtgärden avbröts!</translation>
    </message>
    <message>
        <source>Default case. Generic comunication problem. Operation aborted!</source>
        <translation>Oväntat fall. Allmänt kommunikationsproblem. Åtgärden avbröts!</translation>
    </message>
    <message>
        <source>Upgrade operation succesfully completed.</source>
        <translation>Uppgraderingen är klar.</translation>
    </message>
    <message>
        <source>Upgrade operation not succesfully completed.</source>
        <translation>Uppgraderingen slutfördes inte.</translation>
    </message>
    <message>
        <source>The %d bank flash was programmed but the Kx400 does not answer any more.
Reset your KX400 (tour-off and tour-on the device) and upgrade it again.</source>
        <translation>Flashbank %d programmerades men Kx400 svarar inte längre.
Starta om Kx400 (stäng av och slå på enheten) och uppgradera igen.</translation>
    </message>
    <message>
        <source>The transfer was not completed.</source>
        <translation>Överföringen slutfördes inte.</translation>
    </message>
    <message>
        <source>Nothing was loaded and the document was not changed. Connect the Kx400 again and load again.</source>
        <translation>Inget lästes in och dokumentet ändrades inte. Anslut Kx400 igen och läs in igen.</translation>
    </message>
    <message>
        <source>The register&apos;s memory may be partly written; send again.</source>
        <translation>Kassans minne kan vara delvis skrivet; skicka igen.</translation>
    </message>
    <message>
        <source>The register&apos;s firmware may be partly written: reset your KX400 (tour-off and tour-on the device) and upgrade it again.</source>
        <translation>Kassans fasta program kan vara delvis skrivet: starta om Kx400 (stäng av och slå på enheten) och uppgradera igen.</translation>
    </message>
    <message>
        <source>The register&apos;s clock was not read or set.</source>
        <translation>Kassans klocka lästes eller ställdes inte.</translation>
    </message>
    <message>
        <source>The Kx400 clock reads %s after it was set to %s.
The clock was not set.</source>
        <translation>Kx400:s klocka visar %s efter att ha ställts på %s.
Klockan ställdes inte.</translation>
    </message>
    <message>
        <source>The Kx400 clock now reads %s.</source>
        <translation>Kx400:s klocka visar nu %s.</translation>
    </message>
    <message>
        <source>about %ld seconds at %lu baud</source>
        <translation>cirka %ld sekunder vid %lu baud</translation>
    </message>
    <message>
        <source>about %ld minute at %lu baud</source>
        <translation>cirka %ld minut vid %lu baud</translation>
    </message>
    <message>
        <source>about %ld minutes at %lu baud</source>
        <translation>cirka %ld minuter vid %lu baud</translation>
    </message>
    <message>
        <source>Expected duration: %s.</source>
        <translation>Beräknad tid: %s.</translation>
    </message>
    <message>
        <source>Expected duration: %s (%s).</source>
        <translation>Beräknad tid: %s (%s).</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Usage: tillmate [OPTIONS] [FILE.kxn]
Programs the Kx400 fiscal cash register over a serial port: loads its memory into a
document, edits it table by table, sends it back, sets the clock and upgrades the firmware.

Options:
  FILE.kxn                    open this document at start-up
  -p, --print FILE.kxn        print the document on the current printer and exit
  --install-settings DIR      write the settings of the installation in DIR and exit
  --help-file NAME            with --install-settings: the help file in DIR
                              (default Tillmate.html)
  --set-dump-password         read a new password for the NVRAM dump from standard
                              input and exit
  --version                   print the version and exit
  -h, --help                  print this help and exit

The first start of an installed Tillmate writes its settings for the installation it
stands in. Logs, debug files and dumps go to ~/.local/share/Tillmate when the
installation directory is read-only. Qt&apos;s own options (-platform, -style, ...) are
accepted too.
</source>
        <translation>Användning: tillmate [FLAGGOR] [FIL.kxn]
Programmerar kassaregistret Kx400 via en seriell port: läser dess minne till ett dokument,
redigerar det tabell för tabell, skickar tillbaka det, ställer klockan och uppgraderar
firmware.

Flaggor:
  FIL.kxn                     öppna detta dokument vid start
  -p, --print FIL.kxn         skriv ut dokumentet på aktuell skrivare och avsluta
  --install-settings KAT      skriv installationens inställningar i KAT och avsluta
  --help-file NAMN            med --install-settings: hjälpfilen i KAT
                              (standard Tillmate.html)
  --set-dump-password         läs ett nytt lösenord för NVRAM-dumpen från standard in
                              och avsluta
  --version                   skriv ut versionen och avsluta
  -h, --help                  skriv ut denna hjälp och avsluta

Första starten av ett installerat Tillmate skriver inställningarna för installationen det
står i. Loggar, felsökningsfiler och dumpar hamnar i ~/.local/share/Tillmate när
installationskatalogen är skrivskyddad. Qt:s egna flaggor (-platform, -style, ...)
godtas också.
</translation>
    </message>
</context>
</TS>
