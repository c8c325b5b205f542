<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programming tool for the Velmar Kx400 fiscal cash register.
Loads, edits, saves and sends the register&apos;s programming over RS-232.
Velmar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDoubleWidthEdit</name>
    <message>
        <source>At most %1 characters, and a double-width character takes two: the line is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing can be typed or erased right after a double-width mark &apos;~&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFilterEdit</name>
    <message>
        <source>This field takes no typing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The register cannot print &quot;%1&quot;: it was left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not allowed here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the key once for each character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At most %1 characters: the field is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not pasted: &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up and Down step whole numbers from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNumberEdit</name>
    <message>
        <source>This number has no decimals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only digits, &apos;+&apos; and &apos;-&apos; go here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number already has its decimal separator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At most 1 decimal: the number is complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At most %1 decimals: the number is complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only digits, &apos;+&apos;, &apos;-&apos; and one &apos;.&apos; or &apos;,&apos; go here.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClipboardStrings</name>
    <message>
        <source>Source data type not valid for this operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data destination no valid. Copy operation not possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Past operation is possible only between document with same nationality!
Operation not possible!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not possible to copy data from a document version most recently to a document version minus recently.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Nvr stored into origin document is not compatible with the Nvr of destination document.
It will not transfert.
If you have a recording invoice option enable, the recording invoice buffer will be save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Nvr stored into origin document is not compatible with the Nvr of destination document.
It will not transfert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify if the change euro value is correctly pasted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data on the clipboard cannot be pasted: %s.
The document is left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conventions can be pasted only between documents of the same version!
Operation not possible!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the clipboard no longer holds the data of the last copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste the whole document from the clipboard into this document?
It replaces every table, the options, the receipt heading and the Nvr image of this document; its cover stays as it is.
Yes pastes, No leaves the document as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard holds the table of the &quot;%s&quot; page, and another page is on show.
Paste it into the &quot;%s&quot; page of this document?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard holds the table of the &quot;%s&quot; page, which this document does not have.
Nothing was pasted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColumnTitles</name>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Departements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VAT 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VAT 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single beat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depart Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C.F./P.VAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VAT Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Society</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Society head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unconditional discound [%]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VAT Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate [%]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value [%]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name and surname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receipt heading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConvStrings</name>
    <message>
        <source>Error VlConv.dll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many char into control.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last char insert is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro on the CF or PI code inserted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Imposibile trovare parola chiave:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> verificare integrità file di configurazione: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Dati errati in file di configurazione: %s. Non trovato parola chiave %s. Impossibile caricare dati di configurazione stampante.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore dati in file di configurazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
File di configurazione: %s non aperto. Impossibile caricare dati di configurazione stampante.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
File di debug per CfgFilesApp: %s non aperto. Impossibile caricare dati di configurazione stampante.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore apertura file di debug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VlConv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration file %s not open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration file %s has no valid data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debug file %s not open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad size for command %s.  Verify integrity of configuration file %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible to load option %s. Verify integrity of configuration file %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible to load key word %s. Verify integrity of configuration file %s.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogCurrency</name>
    <message>
        <source>Currency settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>National currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Euro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integer/Decimal currency tipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the right currency value.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogInitDevice</name>
    <message>
        <source>Set the device comunication port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1) Tour On the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2) Set the device comunication port option on serial pc port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not show this message again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogNationality</name>
    <message>
        <source>Select the Kx400 nationality version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nationality model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nationality Selected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogNetworkPort</name>
    <message>
        <source>Type the address of the serial server, such as rfc2217://shop7.example:2000 or tcp://10.0.0.5:4001.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> is no network address: write rfc2217://HOST:PORT or tcp://HOST:PORT.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Address of the serial server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rfc2217://HOST:PORT for ser2net or a device server that sets the line;
tcp://HOST:PORT for a raw server at its own speed (add ?baud=N).
Add ?cts=off for a server that reports no CTS.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogOverlapped</name>
    <message>
        <source>Overlapped data option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check it if you want to overlapp the document data on the Kx400 data.
Not check it if you want display the Kx400 data.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogPassword</name>
    <message>
        <source>Password </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogSelectUpgFl</name>
    <message>
        <source>Select file for upgrade operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmar Printers Upgrade Files (*.psw)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogStrings</name>
    <message>
        <source>VlDialog.dll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No system comunication port are not detected.
Verify if the port are right setting on the system.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogTableChoice</name>
    <message>
        <source>Receipt heading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Table:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma (,)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semicolon (;), as Italian, Spanish and French spreadsheets write it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column &amp;titles beside the names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The header reads &quot;Depart Number (department)&quot;; an import reads it too</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV &amp;separator:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogThreadStatus</name>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiaologSelectComPort</name>
    <message>
        <source>Select the system comunication port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avaible port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port to open: chosen above, or typed (a port no list shows, such as the /dev/pts path that kx400-sim prints, or a network address)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Network port...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A serial server on the network (ser2net, a device server): rfc2217://HOST:PORT or tcp://HOST:PORT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a port from the list, or type its name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocStrings</name>
    <message>
        <source>Tillmate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debug file %s not open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory allocation error! Impossible to create  invoice recording buffer. Close program (before store all data)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoice recording buffer is corrupted. This buffer is not copied into nvr of your Kx400.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No free memory space for allocate data struct needed.
Document creation aborted!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible to allocate the ram space for the address data struct.
Reboot your Pc and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not possible to allocate the necessary Pc ram memory space for load data from Kx400.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Load/Save data process is in running mode. Is not possible to close the Document when every process is running.
First close it and after close the docoment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOT create succesfully file %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s NOT succesfully activated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %s creato con successo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password errata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document file %s cannot be read: %s.
The document is not opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document file %s cannot be saved: %s.
The file on disk is left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %s cannot be imported: %s.
The document is left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The nationality &quot;%s&quot; is not known.
The nationalities are ITALY, ENGLISH, SWEDISH, ESPANA, PORTUGAL and FRANCE.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A *.kxd file can be imported only into a new ITALY document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note..</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>CSV files (*.csv);;JSON files (*.json);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmar Tillmate Files (*.kxd);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>;;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore register from backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language will change at the next start of Tillmate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogFlStrings</name>
    <message>
        <source>VlLogFl.dll Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error %d. The com port is not initialized.
Verify if the settings parameret are correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System error %d.
Comunication port not initialized. Function aborted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System error %d.
DCB structure for restore configuration port not loaded. Function aborted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System error %d.
DCB structure for configuration port not loaded. Function aborted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System error %d.
COMMTIMEOUTS structure for configuration port not loaded. Function aborted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System error %d.
DCB structure for restore configuration port not setting. Old configuration are not restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System error %d.
COMMTIMEOUTS structure for restore configuration port not setting. Old configuration are not restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System error %d.
COMMTIMEOUTS structure not set. Function aborted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System error %d.
DCB structure not set. Function aborted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comunicatio port not propertly closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO log file created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open *.kxd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import table...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export table...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy all document sheet data	Ctrl+F5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste all document sheet data	Ctrl+F6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy all selected sheet type	Ctrl+F3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste all selected sheet type	Ctrl+F4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load data and time from Kx400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set system data and time into Kx400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load NVram from Kx400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send NVram to Kx400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kx400 Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop data transfert process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore register from backup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose &amp;port...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DumpNvram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Grid	Ctrl+G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Tillmate...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Html Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialog bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kx400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewDialogMtReleaseAssetFailed</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runtime release assertion failed at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program could not be property running!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageStrings</name>
    <message>
        <source>Tillmate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error default case in CPropOpzioni::InitComboBox().
Rounding ComboBox initialization aborted!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error default case in CPropOpzioni::InitComboBox().
Number of copy ComboBox initialization aborted!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error default case in CPropOpzioni::InitComboBox().
Number of decimal ComboBox initialization aborted!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error default case in CPropOpzioni::ViewDataOpzione().
Initialization of header printing mode aborted!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error default case in CPropOpzioni::ViewDataOpzione().
Initialization of print data and time aborted!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error default case in CPropOpzioni::ViewDataOpzione().
Initialization of receipt or  invoice printing aborted!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password must be have two character!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Euro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Euro (Nationale Currency)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No VAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Case in SaveDataCliente() Aliquota!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setting price is greater of Max amount setting.
Plese insert a smaller value  price.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not handled.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PpCopertina</name>
    <message>
        <source>Document note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nationality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creation date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creation time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last data saved:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last time saved:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document Note:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PpPlu</name>
    <message>
        <source>Plu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single beat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depart Number:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgramStrings</name>
    <message>
        <source>Tillmate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Tillmate (*.kxn)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.kxn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tillmate.Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tillmate Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load data and time from Kx400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send NVram to Kx400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set system data and time into Kx400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load NVram from Kx400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kx400 Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy all document sheet data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste all document sheet data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Html Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DumpNvram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop data transfert process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy all selected sheet type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste all selected sheet type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open *.kxd format file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open *.kxd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the record tables as grids, or the pages again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace records of a table from a CSV or JSON file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write a table to a CSV or JSON file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the active document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the printer and printing options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display full pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Clipboard contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open another window for the active document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange icons at the bottom of the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange windows so they overlap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cascade Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tile Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to the next window pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch back to the previous window pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle ToolBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle StatusBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The .EXE file is invalid (non-Win32 .EXE or error in .EXE image).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The operating system denied access to the specified file. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name association is incomplete or invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DDE transaction could not be completed because other DDE transactions were being processed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DDE transaction could not be completed because the request timed out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no application associated with the given file name extension. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The operating system is out of memory or resources. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The specified path was not found. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No error listed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to %s?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter no more than %d characters.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropAliquoteIva</name>
    <message>
        <source>VAT Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate [%]:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropCambioEuro</name>
    <message>
        <source>Euro exchange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropClienti</name>
    <message>
        <source>Customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company head:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C.F./P.VAT:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VAT Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VAT Description</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropConvenzioni</name>
    <message>
        <source>Convention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Society:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Thing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropDimModulo</name>
    <message>
        <source>Form Lenght [mm]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header Lenght [mm]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beat Lenght [mm]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client Lenght [mm]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notch Lenght [mm]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header Slip Printer Lenght [mm]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beat Slip Printer Lenght [mm]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form Size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropIntestazRicevuta</name>
    <message>
        <source>Receipt heading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monospace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double click to select the text.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropMessaggi</name>
    <message>
        <source>Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monospace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. number of messages:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. number of chars for this message:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropModificatori</name>
    <message>
        <source>Modifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value [%]:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropOperatori</name>
    <message>
        <source>Operator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name and surname:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropOpzioni</name>
    <message>
        <source>Options A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphics mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No heading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphics and Text mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic alignement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ticket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compulsori/Not Compulsori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pc com. port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>During the comunication data transfert operation this flag must be set on your KX400 device on Pc Serilal Com.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beep keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conf. Serial Two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ticket Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caption and Price 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secondary read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Differential invoice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional ticket print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protected menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Departement in stub mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropOpzioniB</name>
    <message>
        <source>Options B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show customer balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print progressive gross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check fiscal code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer scrolled message</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropReparti</name>
    <message>
        <source>Departements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single beat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max amount:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VAT 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description VAT 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VAT 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description VAT 2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropSocieta</name>
    <message>
        <source>Society</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Society head:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C.F./P.VAT:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unconditional discound [%]:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropTiketDay</name>
    <message>
        <source>Ticket day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parcelling out [%]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PswStrings</name>
    <message>
        <source>VlPswFl.dll Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File: %s not open. Veryfy if the path file is correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %s is not a right version and not contain the informations needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %s not contain the informations about the device logos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %s not contain the informations about the device fonts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File: %s is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not all byte are succesfully load from file %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem encountered during manipulation byte in to file: %s. Opeartion aborted!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem encountered during manipulation byte GSI in to file: %s. Operation aborted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordPage</name>
    <message>
        <source>Selected PLU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select convention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezione Operatore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Departement selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Society selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegHndStrings</name>
    <message>
        <source>VlRegHnd.dll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error, not write the the subkey %s..%s into registry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sub registry key:..\%s is not present.
Veryfy the registry configuration integrity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not possible to write the:..%s sub key.
Verify the registry integrity.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SComAmStrings</name>
    <message>
        <source>VsComAm Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error %d: not initialized DCB system for backup.
Variable %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error %d: not initialized DCB used by serial port.
 Variable %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error %d. Load COMMPROP struct failed.
Variable: %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error %d. The timeou value not setting.
Variable %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error %d. Default system timeou value not loaded.
Variable %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System error %d.
Not restore the original DCB structure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System error%d.
The comunication port handle not closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System error: %d. Debug file %s not created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error impossible to set a new baud rate value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error %d.
Impossible to set the timeout value for this port (%s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error %d.
Impossible to set the DCB structure.
Variable: %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System error %d.\Original timeout structure value not restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Error: %d on comunication port: %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible to detect the right baud rate for this device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error on comunication device phase.
Veryfy the correct device model or if the data cable is right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error system: %d. Impossible to set the new value into DCB structure for this device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %d (ERROR_MS_CTS_LOW_PRN_BUSY) on CTS line (for example the  CTS is higth on the contrary is low).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %d (ERROR_COM_DEVICE_ON_CTS). Data transfer interrupted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error on GSI detection phase.
The device value returned %d is different from configuration file value %d.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generic error on comunication device.
Operation aborted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error. I have a problem to load the %u command %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify that the printer is ON or it is connected to PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model printer detected is wrong!
Verify if the printer is able to comunicate with PC or the model printer selected is wrong.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SafeSendStrings</name>
    <message>
        <source>Backup before send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The send was stopped before writing: the register was not touched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup folder %s cannot be used: %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup of the register&apos;s memory could not be written to %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup written to %s could not be read back equal to the register&apos;s memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The register&apos;s memory could not be read for the backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup was stopped before its end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The register&apos;s memory is laid out differently from the document&apos;s image, so the document cannot be sent to this register.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The register already holds the programming of this document: no table, record or field differs.
Do you want to send it anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes to the register&apos;s programming: %d (register -&gt; document)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to send these changes to the register?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verified: the register holds the %d bytes sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification failed: %d bytes read back from the register differ from the image sent, in blocks %s (sent -&gt; register):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification failed: the register&apos;s memory could not be read back, so the send is not verified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The verification was stopped before its end: the send is not verified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To undo the send, restore the register from the backup %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No backup was made before this send.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The differences lie outside the tables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore register from backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The register&apos;s memory will be replaced with the backup %s.
Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document %s holds no image of a register&apos;s memory: it cannot be restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The register was restored from the backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup %s is of a register of %s; this document talks to a register of %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The register&apos;s memory may be partly written: restore it again from the backup %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>backup and send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>backup, send and verification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>send and verification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The register already holds this image byte for byte: nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocks to write: %d of %d (%s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The send stopped at block %d; blocks written before it: %s.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SendPreviewDialog</name>
    <message>
        <source>Table, record and field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After the send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableFileCommands</name>
    <message>
        <source>Export table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported %1 %2 into %3 (%4 changed) from %5</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableGrid</name>
    <message>
        <source>Text in any column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 records</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableGridModel</name>
    <message>
        <source>Edit %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the register is being read or written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>outside the table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a record keeps its number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
... and %1 more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This step cannot be %1: its records have been changed since, by a page, a load, a paste or an import.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableGridPanel</name>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableGridView</name>
    <message>
        <source>Nothing was pasted: a block of %1 x %2 cells does not fit from %3, %4, where the grid has %5 x %6 cells left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste %1 cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was pasted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear %1 cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was cleared</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TillmateView</name>
    <message>
        <source>Register console</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Nvram from Kx400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Nvram to Kx400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Load/Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade Kx400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autoset baud rate 38400 bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup before send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify after send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify all memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the register&apos;s whole memory back after a send, not only the blocks written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safe send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No time read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data and time for Kx400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comunication port not init.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comunication selected port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Thread...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank transfert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thread data flus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Nvr from Kx400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Nvr to Kx400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kx400 upgrade firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No active thread...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the register console</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fold the register console away</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TillmateViewGrid</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One record at a time on the pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record tables as grids (Ctrl+G)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransferStrings</name>
    <message>
        <source>Tillmate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible to synchronize the CTS signal. Power down the Kx400 and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data and time are succesfully initialized.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Data/Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General error on CTS data signal. Data transfert process aborted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is impossible to comunicate with the Kx400 device from this document nationality version.\The document nationality version and the Kx400 nationality version must be equal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error on GSI detection phase.
The device value returned %d is different from configuration file value %d.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load data from Kx400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load NVRam operation is will to begin. Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error on read the number of total addres into Kx400.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command for load address from Kx400 aborted!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not possible to allocate the necessary Pc ram memory space for load data from Kx400.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory allocated too many small for data read from KX400.
Operation aborted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data line not ready. CTS status error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checksum error. Operation abort!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop load data process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to break the load data process from Kx400?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error was occurred during the load data process.
The operation aborted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load data from Kx400 succesfully completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data read from the Kx400 do not make a valid document (its address index does not suit them). The document was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send data to Kx400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send NVram operation is will to begin.
This operation will move the data present into document inside to your Kx400 device.
Every data present into Kx400 will be replaced with the data document.
Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error on setting the baud rate at 38400 bps, the process abort!
Tray again. Disable the autoset baud rate detection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop send data process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can break the send data process from Kx400. If You break this operation remember that You must complete the send data process before to use the Kx400. If the send data process is non complete and Yuo use your device, it is possible that: every Kx400 data can be loss.
 Do you want to break the send data process from Kx400?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error on comunication port. This device not return at 9600 baud.
Operation abort!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error was occurred during the send data process.
The operation aborted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send data from Kx400 succesfully completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kx400 Baud rate is: %d, but  Comunication Pc port baud rate is: %d! Comunication process aborted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The your Kx400 firmware is very old.
Plese upgrade your device with a new firmware version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Kx400 firmware is too many new for this program release.
This program could not be enabled to menage right the Kx400 data.
Do you want to continue anyhow?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Kx400 data are not manage by this software version.
This firmware version is not manage by this program version.
Thi operation is not possible!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The release value get from the (%s) printer are not valid.
Veryfy if there are the general comunications problems.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thr document data is not compatible with the Kx400 firmware release.
The operation aborted!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade Kx400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The upgrade process is stopped by user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The release value: %s returned by the device is not a valid format value. The device is bad or You have a problem on the serial comunication port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are still to upgrade your device witch an old firmware version (%s). The current release version of firmware is: %s. Do you want to continue this operation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The upgrade operation will reset every data into non volatile ram. Before the upgrade operation print out the differrend invoice (if this option is enable).
 Also print out the day report.
If it is necessary get a backup of data into your device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File: %s for upgrade operation not open. Verify if this file is in use by another process.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is not possible to load the %d esim upgrade bank flash into Pc memory. Dinamic allocation process failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not all file: %s for upgrade firmware is load into Pc ram. Operation aborted!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not all file %s is load on Pc Ram. Load %d byte instead %d.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoded operation failed. Operation aborted!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have ended the upgrade operation. Remember that: reset your KX400 (tour-off and tour-on the device).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error checksum. Operation aborted!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank not delet or not programmed. Operation Aborted!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default case. Generic comunication problem. Operation aborted!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade operation succesfully completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade operation not succesfully completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %d bank flash was programmed but the Kx400 does not answer any more.
Reset your KX400 (tour-off and tour-on the device) and upgrade it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transfer was not completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was loaded and the document was not changed. Connect the Kx400 again and load again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The register&apos;s memory may be partly written; send again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The register&apos;s firmware may be partly written: reset your KX400 (tour-off and tour-on the device) and upgrade it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The register&apos;s clock was not read or set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Kx400 clock reads %s after it was set to %s.
The clock was not set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Kx400 clock now reads %s.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
