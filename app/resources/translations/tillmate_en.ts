<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Programming tool for the Velmar Kx400 fiscal cash register.
Loads, edits, saves and sends the register&apos;s programming over RS-232.
Velmar</source>
        <translation>Programming tool for the Velmar Kx400 fiscal cash register.
Loads, edits, saves and sends the register&apos;s programming over RS-232.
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
        <translation>At most %1 characters, and a double-width character takes two: the line is full.</translation>
    </message>
    <message>
        <source>Nothing can be typed or erased right after a double-width mark &apos;~&apos;.</source>
        <translation>Nothing can be typed or erased right after a double-width mark &apos;~&apos;.</translation>
    </message>
</context>
<context>
    <name>CFilterEdit</name>
    <message>
        <source>This field takes no typing.</source>
        <translation>This field takes no typing.</translation>
    </message>
    <message>
        <source>The register cannot print &quot;%1&quot;: it was left out.</source>
        <translation>The register cannot print &quot;%1&quot;: it was left out.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not allowed here.</source>
        <translation>&quot;%1&quot; is not allowed here.</translation>
    </message>
    <message>
        <source>Press the key once for each character.</source>
        <translation>Press the key once for each character.</translation>
    </message>
    <message>
        <source>At most %1 characters: the field is full.</source>
        <translation>At most %1 characters: the field is full.</translation>
    </message>
    <message>
        <source>Not pasted: &quot;%1&quot;.</source>
        <translation>Not pasted: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Up and Down step whole numbers from %1 to %2.</source>
        <translation>Up and Down step whole numbers from %1 to %2.</translation>
    </message>
</context>
<context>
    <name>CNumberEdit</name>
    <message>
        <source>This number has no decimals.</source>
        <translation>This number has no decimals.</translation>
    </message>
    <message>
        <source>Only digits, &apos;+&apos; and &apos;-&apos; go here.</source>
        <translation>Only digits, &apos;+&apos; and &apos;-&apos; go here.</translation>
    </message>
    <message>
        <source>The number already has its decimal separator.</source>
        <translation>The number already has its decimal separator.</translation>
    </message>
    <message>
        <source>At most 1 decimal: the number is complete.</source>
        <translation>At most 1 decimal: the number is complete.</translation>
    </message>
    <message>
        <source>At most %1 decimals: the number is complete.</source>
        <translation>At most %1 decimals: the number is complete.</translation>
    </message>
    <message>
        <source>Only digits, &apos;+&apos;, &apos;-&apos; and one &apos;.&apos; or &apos;,&apos; go here.</source>
        <translation>Only digits, &apos;+&apos;, &apos;-&apos; and one &apos;.&apos; or &apos;,&apos; go here.</translation>
    </message>
</context>
<context>
    <name>ClipboardCommands</name>
    <message>
        <source>Paste document</source>
        <translation>Paste document</translation>
    </message>
    <message>
        <source>Paste sheet</source>
        <translation>Paste sheet</translation>
    </message>
</context>
<context>
    <name>ClipboardStrings</name>
    <message>
        <source>Source data type not valid for this operation.</source>
        <translation>Source data type not valid for this operation.</translation>
    </message>
    <message>
        <source>Data destination no valid. Copy operation not possible.</source>
        <translation>Data destination no valid. Copy operation not possible.</translation>
    </message>
    <message>
        <source>Past operation is possible only between document with same nationality!
Operation not possible!</source>
        <translation>Paste is possible only between documents of the same nationality!
Operation not possible!</translation>
    </message>
    <message>
        <source>It is not possible to copy data from a document version most recently to a document version minus recently.</source>
        <translation>Data cannot be copied from a newer document version to an older one.</translation>
    </message>
    <message>
        <source>The Nvr stored into origin document is not compatible with the Nvr of destination document.
It will not transfert.
If you have a recording invoice option enable, the recording invoice buffer will be save.</source>
        <translation>The NVR of the source document is not compatible with the NVR of the destination document.
It will not be transferred.
If the invoice recording option is enabled, the invoice recording buffer will be kept.</translation>
    </message>
    <message>
        <source>The Nvr stored into origin document is not compatible with the Nvr of destination document.
It will not transfert.</source>
        <translation>The NVR of the source document is not compatible with the NVR of the destination document.
It will not be transferred.</translation>
    </message>
    <message>
        <source>Verify if the change euro value is correctly pasted.</source>
        <translation>Verify if the change euro value is correctly pasted.</translation>
    </message>
    <message>
        <source>The data on the clipboard cannot be pasted: %s.
The document is left as it was.</source>
        <translation>The data on the clipboard cannot be pasted: %s.
The document is left as it was.</translation>
    </message>
    <message>
        <source>Conventions can be pasted only between documents of the same version!
Operation not possible!</source>
        <translation>Conventions can be pasted only between documents of the same version!
Operation not possible!</translation>
    </message>
    <message>
        <source>the clipboard no longer holds the data of the last copy</source>
        <translation>the clipboard no longer holds the data of the last copy</translation>
    </message>
    <message>
        <source>Paste the whole document from the clipboard into this document?
It replaces every table, the options, the receipt heading and the Nvr image of this document; its cover stays as it is.
Yes pastes, No leaves the document as it is.</source>
        <translation>Paste the whole document from the clipboard into this document?
It replaces every table, the options, the receipt heading and the Nvr image of this document; its cover stays as it is.
Yes pastes, No leaves the document as it is.</translation>
    </message>
    <message>
        <source>The clipboard holds the table of the &quot;%s&quot; page, and another page is on show.
Paste it into the &quot;%s&quot; page of this document?</source>
        <translation>The clipboard holds the table of the &quot;%s&quot; page, and another page is on show.
Paste it into the &quot;%s&quot; page of this document?</translation>
    </message>
    <message>
        <source>The clipboard holds the table of the &quot;%s&quot; page, which this document does not have.
Nothing was pasted.</source>
        <translation>The clipboard holds the table of the &quot;%s&quot; page, which this document does not have.
Nothing was pasted.</translation>
    </message>
</context>
<context>
    <name>ColumnTitles</name>
    <message>
        <source>Number</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Departements</source>
        <translation>Departments</translation>
    </message>
    <message>
        <source>Description 1</source>
        <translation>Description 1</translation>
    </message>
    <message>
        <source>Description 2</source>
        <translation>Description 2</translation>
    </message>
    <message>
        <source>Price 1</source>
        <translation>Price 1</translation>
    </message>
    <message>
        <source>Price 2</source>
        <translation>Price 2</translation>
    </message>
    <message>
        <source>Max amount</source>
        <translation>Max amount</translation>
    </message>
    <message>
        <source>VAT 1</source>
        <translation>VAT 1</translation>
    </message>
    <message>
        <source>VAT 2</source>
        <translation>VAT 2</translation>
    </message>
    <message>
        <source>Single beat</source>
        <translation>Single item</translation>
    </message>
    <message>
        <source>Plu</source>
        <translation>PLU</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Depart Number</source>
        <translation>Depart Number</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Company head</source>
        <translation>Company name</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>C.F./P.VAT</source>
        <translation>Tax code/VAT no.</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>VAT Code</source>
        <translation>VAT Code</translation>
    </message>
    <message>
        <source>Society</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Society head</source>
        <translation>Company name</translation>
    </message>
    <message>
        <source>Unconditional discound [%]</source>
        <translation>Unconditional discount [%]</translation>
    </message>
    <message>
        <source>Convention</source>
        <translation>Convention</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>VAT Rate</source>
        <translation>VAT Rate</translation>
    </message>
    <message>
        <source>Rate [%]</source>
        <translation>Rate [%]</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Value [%]</source>
        <translation>Value [%]</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Name and surname</source>
        <translation>Name and surname</translation>
    </message>
    <message>
        <source>Receipt heading</source>
        <translation>Receipt heading</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Characters</translation>
    </message>
</context>
<context>
    <name>ConvStrings</name>
    <message>
        <source>Error VlConv.dll</source>
        <translation>Error VlConv.dll</translation>
    </message>
    <message>
        <source>Too many char into control.</source>
        <translation>Too many char into control.</translation>
    </message>
    <message>
        <source>The last char insert is not valid.</source>
        <translation>The last char insert is not valid.</translation>
    </message>
    <message>
        <source>Erro on the CF or PI code inserted.</source>
        <translation>Error in the tax code or VAT number entered.</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>
Imposibile trovare parola chiave:</source>
        <translation>
Keyword not found:</translation>
    </message>
    <message>
        <source> verificare integrità file di configurazione: </source>
        <translation> check the integrity of the configuration file: </translation>
    </message>
    <message>
        <source>
Dati errati in file di configurazione: %s. Non trovato parola chiave %s. Impossibile caricare dati di configurazione stampante.</source>
        <translation>
Wrong data in configuration file: %s. Keyword %s not found. The printer configuration cannot be loaded.</translation>
    </message>
    <message>
        <source>Errore dati in file di configurazione</source>
        <translation>Data error in configuration file</translation>
    </message>
    <message>
        <source>
File di configurazione: %s non aperto. Impossibile caricare dati di configurazione stampante.</source>
        <translation>
Configuration file: %s not opened. The printer configuration cannot be loaded.</translation>
    </message>
    <message>
        <source>
File di debug per CfgFilesApp: %s non aperto. Impossibile caricare dati di configurazione stampante.</source>
        <translation>
Debug file for CfgFilesApp: %s not opened. The printer configuration cannot be loaded.</translation>
    </message>
    <message>
        <source>Errore apertura file di debug</source>
        <translation>Error opening the debug file</translation>
    </message>
    <message>
        <source>VlConv</source>
        <translation>VlConv</translation>
    </message>
    <message>
        <source>Configuration file %s not open.</source>
        <translation>Configuration file %s not open.</translation>
    </message>
    <message>
        <source>Configuration file %s has no valid data.</source>
        <translation>Configuration file %s has no valid data.</translation>
    </message>
    <message>
        <source>Debug file %s not open.</source>
        <translation>Debug file %s not open.</translation>
    </message>
    <message>
        <source>Bad size for command %s.  Verify integrity of configuration file %s.</source>
        <translation>Bad size for command %s.  Verify integrity of configuration file %s.</translation>
    </message>
    <message>
        <source>Impossible to load option %s. Verify integrity of configuration file %s.</source>
        <translation>Impossible to load option %s. Verify integrity of configuration file %s.</translation>
    </message>
    <message>
        <source>Impossible to load key word %s. Verify integrity of configuration file %s.</source>
        <translation>Impossible to load key word %s. Verify integrity of configuration file %s.</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DialogCurrency</name>
    <message>
        <source>Currency settings</source>
        <translation>Currency settings</translation>
    </message>
    <message>
        <source>Currency type</source>
        <translation>Currency type</translation>
    </message>
    <message>
        <source>National currency</source>
        <translation>National currency</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>Integer/Decimal currency tipe</source>
        <translation>Integer/Decimal currency type</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Integer</translation>
    </message>
    <message>
        <source>Set the right currency value.</source>
        <translation>Set the right currency value.</translation>
    </message>
</context>
<context>
    <name>DialogInitDevice</name>
    <message>
        <source>Set the device comunication port.</source>
        <translation>Set the device communication port.</translation>
    </message>
    <message>
        <source>Remember to</source>
        <translation>Remember to</translation>
    </message>
    <message>
        <source>1) Tour On the device.</source>
        <translation>1) Turn on the device.</translation>
    </message>
    <message>
        <source>2) Set the device comunication port option on serial pc port.</source>
        <translation>2) Set the device&apos;s communication port option to PC serial port.</translation>
    </message>
    <message>
        <source>Do not show this message again.</source>
        <translation>Do not show this message again.</translation>
    </message>
</context>
<context>
    <name>DialogNationality</name>
    <message>
        <source>Select the Kx400 nationality version</source>
        <translation>Select the Kx400 nationality version</translation>
    </message>
    <message>
        <source>Nationality model</source>
        <translation>Nationality model</translation>
    </message>
    <message>
        <source>Nationality Selected</source>
        <translation>Nationality Selected</translation>
    </message>
</context>
<context>
    <name>DialogNetworkPort</name>
    <message>
        <source>Type the address of the serial server, such as rfc2217://shop7.example:2000 or tcp://10.0.0.5:4001.</source>
        <translation>Type the address of the serial server, such as rfc2217://shop7.example:2000 or tcp://10.0.0.5:4001.</translation>
    </message>
    <message>
        <source> is no network address: write rfc2217://HOST:PORT or tcp://HOST:PORT.</source>
        <translation> is no network address: write rfc2217://HOST:PORT or tcp://HOST:PORT.</translation>
    </message>
    <message>
        <source>Network port</source>
        <translation>Network port</translation>
    </message>
    <message>
        <source>&amp;Address of the serial server:</source>
        <translation>&amp;Address of the serial server:</translation>
    </message>
    <message>
        <source>rfc2217://HOST:PORT for ser2net or a device server that sets the line;
tcp://HOST:PORT for a raw server at its own speed (add ?baud=N).
Add ?cts=off for a server that reports no CTS.</source>
        <translation>rfc2217://HOST:PORT for ser2net or a device server that sets the line;
tcp://HOST:PORT for a raw server at its own speed (add ?baud=N).
Add ?cts=off for a server that reports no CTS.</translation>
    </message>
</context>
<context>
    <name>DialogOverlapped</name>
    <message>
        <source>Overlapped data option</source>
        <translation>Overlapped data option</translation>
    </message>
    <message>
        <source>Check it if you want to overlapp the document data on the Kx400 data.
Not check it if you want display the Kx400 data.</source>
        <translation>Check it to lay the document&apos;s data over the Kx400&apos;s data.
Leave it unchecked to show the Kx400&apos;s data.</translation>
    </message>
</context>
<context>
    <name>DialogPassword</name>
    <message>
        <source>Password </source>
        <translation>Password </translation>
    </message>
    <message>
        <source>Insert password</source>
        <translation>Insert password</translation>
    </message>
</context>
<context>
    <name>DialogSelectUpgFl</name>
    <message>
        <source>Select file for upgrade operation</source>
        <translation>Select file for upgrade operation</translation>
    </message>
    <message>
        <source>Default file name</source>
        <translation>Default file name</translation>
    </message>
    <message>
        <source>Change file</source>
        <translation>Change file</translation>
    </message>
    <message>
        <source>Velmar Printers Upgrade Files (*.psw)</source>
        <translation>Velmar Printers Upgrade Files (*.psw)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>All Files (*)</translation>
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
        <translation>No communication port was detected on the system.
Check that the ports are set up correctly.</translation>
    </message>
</context>
<context>
    <name>DialogTableChoice</name>
    <message>
        <source>Receipt heading</source>
        <translation>Receipt heading</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>&amp;Table:</source>
        <translation>&amp;Table:</translation>
    </message>
    <message>
        <source>Comma (,)</source>
        <translation>Comma (,)</translation>
    </message>
    <message>
        <source>Semicolon (;), as Italian, Spanish and French spreadsheets write it</source>
        <translation>Semicolon (;), as Italian, Spanish and French spreadsheets write it</translation>
    </message>
    <message>
        <source>Column &amp;titles beside the names</source>
        <translation>Column &amp;titles beside the names</translation>
    </message>
    <message>
        <source>The header reads &quot;Depart Number (department)&quot;; an import reads it too</source>
        <translation>The header reads &quot;Depart Number (department)&quot;; an import reads it too</translation>
    </message>
    <message>
        <source>CSV &amp;separator:</source>
        <translation>CSV &amp;separator:</translation>
    </message>
</context>
<context>
    <name>DialogThreadStatus</name>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>DiaologSelectComPort</name>
    <message>
        <source>Select the system comunication port</source>
        <translation>Select the system communication port</translation>
    </message>
    <message>
        <source>Avaible port</source>
        <translation>Available ports</translation>
    </message>
    <message>
        <source>Selected port</source>
        <translation>Selected port</translation>
    </message>
    <message>
        <source>The port to open: chosen above, or typed (a port no list shows, such as the /dev/pts path that kx400-sim prints, or a network address)</source>
        <translation>The port to open: chosen above, or typed (a port no list shows, such as the /dev/pts path that kx400-sim prints, or a network address)</translation>
    </message>
    <message>
        <source>&amp;Network port...</source>
        <translation>&amp;Network port...</translation>
    </message>
    <message>
        <source>A serial server on the network (ser2net, a device server): rfc2217://HOST:PORT or tcp://HOST:PORT</source>
        <translation>A serial server on the network (ser2net, a device server): rfc2217://HOST:PORT or tcp://HOST:PORT</translation>
    </message>
    <message>
        <source>Choose a port from the list, or type its name.</source>
        <translation>Choose a port from the list, or type its name.</translation>
    </message>
    <message>
        <source>Simulated Kx400 register</source>
        <translation>Simulated Kx400 register</translation>
    </message>
    <message>
        <source>network port, used lately</source>
        <translation>network port, used recently</translation>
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
        <translation>Address not found.</translation>
    </message>
    <message>
        <source>Debug file %s not open.</source>
        <translation>Debug file %s not open.</translation>
    </message>
    <message>
        <source>Memory allocation error! Impossible to create  invoice recording buffer. Close program (before store all data)!</source>
        <translation>Memory allocation error! The invoice recording buffer cannot be created. Close the program (after saving all data)!</translation>
    </message>
    <message>
        <source>Invoice recording buffer is corrupted. This buffer is not copied into nvr of your Kx400.</source>
        <translation>Invoice recording buffer is corrupted. This buffer is not copied into nvr of your Kx400.</translation>
    </message>
    <message>
        <source>No free memory space for allocate data struct needed.
Document creation aborted!</source>
        <translation>Not enough free memory for the data structures needed.
Document creation aborted!</translation>
    </message>
    <message>
        <source>Impossible to allocate the ram space for the address data struct.
Reboot your Pc and try again.</source>
        <translation>Impossible to allocate the ram space for the address data struct.
Reboot your Pc and try again.</translation>
    </message>
    <message>
        <source>It is not possible to allocate the necessary Pc ram memory space for load data from Kx400.</source>
        <translation>It is not possible to allocate the necessary Pc ram memory space for load data from Kx400.</translation>
    </message>
    <message>
        <source>The Load/Save data process is in running mode. Is not possible to close the Document when every process is running.
First close it and after close the docoment.</source>
        <translation>Data are being loaded or sent. The document cannot be closed while a process is running.
First end the process, then close the document.</translation>
    </message>
    <message>
        <source>NOT create succesfully file %s</source>
        <translation>File %s NOT created</translation>
    </message>
    <message>
        <source>%s NOT succesfully activated</source>
        <translation>%s NOT activated</translation>
    </message>
    <message>
        <source>File %s creato con successo</source>
        <translation>File %s created successfully</translation>
    </message>
    <message>
        <source>Password errata</source>
        <translation>Wrong password</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>The document file %s cannot be read: %s.
The document is not opened.</source>
        <translation>The document file %s cannot be read: %s.
The document is not opened.</translation>
    </message>
    <message>
        <source>The document file %s cannot be saved: %s.
The file on disk is left as it was.</source>
        <translation>The document file %s cannot be saved: %s.
The file on disk is left as it was.</translation>
    </message>
    <message>
        <source>The file %s cannot be imported: %s.
The document is left as it was.</source>
        <translation>The file %s cannot be imported: %s.
The document is left as it was.</translation>
    </message>
    <message>
        <source>The nationality &quot;%s&quot; is not known.
The nationalities are ITALY, ENGLISH, SWEDISH, ESPANA, PORTUGAL and FRANCE.</source>
        <translation>The nationality &quot;%s&quot; is not known.
The nationalities are ITALY, ENGLISH, SWEDISH, ESPANA, PORTUGAL and FRANCE.</translation>
    </message>
    <message>
        <source>A *.kxd file can be imported only into a new ITALY document.</source>
        <translation>A *.kxd file can be imported only into a new ITALY document.</translation>
    </message>
    <message>
        <source>No save</source>
        <translation>Not saved</translation>
    </message>
    <message>
        <source>Note..</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>the VAT rate %s %% is outside 0 to 100 %%</source>
        <translation>the VAT rate %s %% is outside 0 to 100 %%</translation>
    </message>
    <message>
        <source>the price %s is greater than maxAmount %s</source>
        <translation>the price %s is greater than the max amount %s</translation>
    </message>
    <message>
        <source>a department with a price needs a description (description1)</source>
        <translation>a department with a price needs a description (description 1)</translation>
    </message>
    <message>
        <source>a PLU with a price needs a description</source>
        <translation>a PLU with a price needs a description</translation>
    </message>
    <message>
        <source>department %lld is not one of the document&apos;s %d department (0 is none)</source>
        <translation>department %lld is not the document&apos;s %d department (0 is none)</translation>
    </message>
    <message>
        <source>department %lld is not one of the document&apos;s %d departments (0 is none)</source>
        <translation>department %lld is not one of the document&apos;s %d departments (0 is none)</translation>
    </message>
</context>
<context>
    <name>DocumentReport</name>
    <message>
        <source>Kx400 programming - %1</source>
        <translation>Kx400 programming - %1</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>Nationality</translation>
    </message>
    <message>
        <source>Data version</source>
        <translation>Data version</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>(not saved)</source>
        <translation>(not saved)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Last saved</source>
        <translation>Last saved</translation>
    </message>
    <message>
        <source>Register data</source>
        <translation>Register data</translation>
    </message>
    <message>
        <source>Loaded from the Kx400</source>
        <translation>Loaded from the Kx400</translation>
    </message>
    <message>
        <source>Not loaded</source>
        <translation>Not loaded</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>VAT rates</source>
        <translation>VAT rates</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Departments</translation>
    </message>
    <message>
        <source>Description 1</source>
        <translation>Description 1</translation>
    </message>
    <message>
        <source>Description 2</source>
        <translation>Description 2</translation>
    </message>
    <message>
        <source>Price 1</source>
        <translation>Price 1</translation>
    </message>
    <message>
        <source>Price 2</source>
        <translation>Price 2</translation>
    </message>
    <message>
        <source>Max amount</source>
        <translation>Max amount</translation>
    </message>
    <message>
        <source>VAT 1</source>
        <translation>VAT 1</translation>
    </message>
    <message>
        <source>VAT 2</source>
        <translation>VAT 2</translation>
    </message>
    <message>
        <source>Single sale</source>
        <translation>Single sale</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Department</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>Operators</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Customers</translation>
    </message>
    <message>
        <source>Company head</source>
        <translation>Company name</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Fiscal code</source>
        <translation>Tax code</translation>
    </message>
    <message>
        <source>VAT code</source>
        <translation>VAT number</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Societies</source>
        <translation>Companies</translation>
    </message>
    <message>
        <source>Society head</source>
        <translation>Company name</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Ticket day</source>
        <translation>Meal vouchers</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>VAT</translation>
    </message>
    <message>
        <source>Parcelling</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Conventions</source>
        <translation>Conventions</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Society</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Modifiers</source>
        <translation>Modifiers</translation>
    </message>
    <message>
        <source>Receipt heading</source>
        <translation>Receipt heading</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Form sizes [mm]</source>
        <translation>Form sizes [mm]</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>Beat</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Notch</translation>
    </message>
    <message>
        <source>Slip header</source>
        <translation>Slip header</translation>
    </message>
    <message>
        <source>Slip beat</source>
        <translation>Slip line</translation>
    </message>
    <message>
        <source>Euro exchange</source>
        <translation>Euro exchange</translation>
    </message>
    <message>
        <source>Euro currency</source>
        <translation>Euro currency</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Exchange</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>Rounding</translation>
    </message>
    <message>
        <source>Machine number</source>
        <translation>Machine number</translation>
    </message>
    <message>
        <source>Heading mode</source>
        <translation>Heading mode</translation>
    </message>
    <message>
        <source>Automatic alignment</source>
        <translation>Automatic alignment</translation>
    </message>
    <message>
        <source>Print date/time</source>
        <translation>Print date/time</translation>
    </message>
    <message>
        <source>Document type</source>
        <translation>Document type</translation>
    </message>
    <message>
        <source>Beep keys</source>
        <translation>Key beep</translation>
    </message>
    <message>
        <source>Operator compulsory</source>
        <translation>Operator compulsory</translation>
    </message>
    <message>
        <source>Ticket copy</source>
        <translation>Ticket copy</translation>
    </message>
    <message>
        <source>Caption and price 2</source>
        <translation>Description and price 2</translation>
    </message>
    <message>
        <source>Secondary read</source>
        <translation>Secondary reading</translation>
    </message>
    <message>
        <source>Price decimals</source>
        <translation>Price decimals</translation>
    </message>
    <message>
        <source>Number of copies</source>
        <translation>Number of copies</translation>
    </message>
    <message>
        <source>Differential invoice</source>
        <translation>Deferred invoice</translation>
    </message>
    <message>
        <source>Optional ticket print</source>
        <translation>Optional ticket print</translation>
    </message>
    <message>
        <source>Protected menu</source>
        <translation>Protected menu</translation>
    </message>
    <message>
        <source>Show only change</source>
        <translation>Show change only</translation>
    </message>
    <message>
        <source>Department stub mode</source>
        <translation>Department stub mode</translation>
    </message>
    <message>
        <source>Show client balance</source>
        <translation>Show customer balance</translation>
    </message>
    <message>
        <source>Scrolled message</source>
        <translation>Scrolled message</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>PLU (%1 of %2 in use)</source>
        <translation>PLU (%1 of %2 in use)</translation>
    </message>
</context>
<context>
    <name>DocumentUndo</name>
    <message>
        <source>This step cannot be redone: its records have been changed since, by a page, a load, a paste or an import.</source>
        <translation>This step cannot be redone: its records have been changed since, by a page, a load, a paste or an import.</translation>
    </message>
    <message>
        <source>This step cannot be undone: its records have been changed since, by a page, a load, a paste or an import.</source>
        <translation>This step cannot be undone: its records have been changed since, by a page, a load, a paste or an import.</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Redo %1</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Undo %1</translation>
    </message>
</context>
<context>
    <name>FieldRuleStrings</name>
    <message>
        <source>the character %s is not in the register&apos;s set</source>
        <translation>the character %s is not in the register&apos;s set</translation>
    </message>
    <message>
        <source>longer than %d character</source>
        <translation>longer than %d character</translation>
    </message>
    <message>
        <source>longer than %d characters</source>
        <translation>longer than %d characters</translation>
    </message>
    <message>
        <source>shorter than %d character</source>
        <translation>shorter than %d character</translation>
    </message>
    <message>
        <source>shorter than %d characters</source>
        <translation>shorter than %d characters</translation>
    </message>
    <message>
        <source>no decimals are allowed here</source>
        <translation>no decimals are allowed here</translation>
    </message>
    <message>
        <source>more than one decimal separator</source>
        <translation>more than one decimal separator</translation>
    </message>
    <message>
        <source>not a number: %s is not allowed</source>
        <translation>not a number: %s is not allowed</translation>
    </message>
    <message>
        <source>more than %d decimal</source>
        <translation>more than %d decimal</translation>
    </message>
    <message>
        <source>more than %d decimals</source>
        <translation>more than %d decimals</translation>
    </message>
    <message>
        <source>not a whole number</source>
        <translation>not a whole number</translation>
    </message>
    <message>
        <source>must be %s</source>
        <translation>must be %s</translation>
    </message>
    <message>
        <source>a sign may stand only at the start</source>
        <translation>a sign may stand only at the start</translation>
    </message>
    <message>
        <source>out of range</source>
        <translation>out of range</translation>
    </message>
    <message>
        <source>%s; 0 is none</source>
        <translation>%s; 0 is none</translation>
    </message>
    <message>
        <source>not a valid fiscal code or VAT number</source>
        <translation>not a valid fiscal code or VAT number</translation>
    </message>
    <message>
        <source>out of range (%d to %d)</source>
        <translation>out of range (%d to %d)</translation>
    </message>
    <message>
        <source>out of range (%d to %d, or %d)</source>
        <translation>out of range (%d to %d, or %d)</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>CSV files (*.csv);;JSON files (*.json);;All Files (*)</source>
        <translation>CSV files (*.csv);;JSON files (*.json);;All Files (*)</translation>
    </message>
    <message>
        <source>Velmar Tillmate Files (*.kxd);;All Files (*)</source>
        <translation>Velmar Tillmate Files (*.kxd);;All Files (*)</translation>
    </message>
    <message>
        <source>;;All Files (*)</source>
        <translation>;;All Files (*)</translation>
    </message>
    <message>
        <source>Restore register from backup</source>
        <translation>Restore register from backup</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
</context>
<context>
    <name>FleetDialog</name>
    <message>
        <source>Fleet files (*.csv);;All files (*)</source>
        <translation>Fleet files (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>Send to many registers</source>
        <translation>Send to many registers</translation>
    </message>
    <message>
        <source>New fleet (not saved)</source>
        <translation>New fleet (not saved)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Save &amp;as...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>A&amp;dd register</source>
        <translation>A&amp;dd register</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>Choose &amp;port...</source>
        <translation>Choose &amp;port...</translation>
    </message>
    <message>
        <source>Choose do&amp;cument...</source>
        <translation>Choose do&amp;cument...</translation>
    </message>
    <message>
        <source>Autoset baud rate 38400 bps</source>
        <translation>Autoset baud rate 38400 bps</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <translation>S&amp;tart</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation>Sto&amp;p</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Document for the register</source>
        <translation>Document for the register</translation>
    </message>
    <message>
        <source>Tillmate documents (*.kxn)</source>
        <translation>Tillmate documents (*.kxn)</translation>
    </message>
    <message>
        <source>Open a fleet file</source>
        <translation>Open a fleet file</translation>
    </message>
    <message>
        <source>Save the fleet file</source>
        <translation>Save the fleet file</translation>
    </message>
    <message>
        <source>The fleet file was not saved: </source>
        <translation>The fleet file was not saved: </translation>
    </message>
    <message>
        <source>Send the changes below to the registers that have them?</source>
        <translation>Send the changes below to the registers that have them?</translation>
    </message>
    <message>
        <source>Row %1: </source>
        <translation>Row %1: </translation>
    </message>
    <message>
        <source>Row %1: the document &quot;%2&quot; does not exist
</source>
        <translation>Row %1: the document &quot;%2&quot; does not exist
</translation>
    </message>
    <message>
        <source>Nothing was sent:
</source>
        <translation>Nothing was sent:
</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>waiting</translation>
    </message>
    <message>
        <source>Sending to %1 registers...</source>
        <translation>Sending to %1 registers...</translation>
    </message>
    <message>
        <source>
Backup: </source>
        <translation>
Backup: </translation>
    </message>
    <message>
        <source>%1 of %2 registers succeeded. </source>
        <translation>%1 of %2 registers succeeded. </translation>
    </message>
    <message>
        <source>Report: </source>
        <translation>Report: </translation>
    </message>
    <message>
        <source>The report was not written: </source>
        <translation>The report was not written: </translation>
    </message>
</context>
<context>
    <name>FleetStrings</name>
    <message>
        <source>the register has no name</source>
        <translation>the register has no name</translation>
    </message>
    <message>
        <source>the name is longer than %d characters</source>
        <translation>the name is longer than %d characters</translation>
    </message>
    <message>
        <source>the name &quot;%s&quot; begins with a dot; it must be a plain file name</source>
        <translation>the name &quot;%s&quot; begins with a dot; it must be a plain file name</translation>
    </message>
    <message>
        <source>the name &quot;%s&quot; ends with a dot or a blank</source>
        <translation>the name &quot;%s&quot; ends with a dot or a blank</translation>
    </message>
    <message>
        <source>the name holds a control character</source>
        <translation>the name holds a control character</translation>
    </message>
    <message>
        <source>the name &quot;%s&quot; holds &apos;%s&apos;; it must be a plain file name</source>
        <translation>the name &quot;%s&quot; holds &apos;%s&apos;; it must be a plain file name</translation>
    </message>
    <message>
        <source>the name &quot;%s&quot; is a device name on Windows</source>
        <translation>the name &quot;%s&quot; is a device name on Windows</translation>
    </message>
    <message>
        <source>the file is larger than a fleet file can be</source>
        <translation>the file is larger than a fleet file can be</translation>
    </message>
    <message>
        <source>the file is empty; its first line must name the columns name,port,document</source>
        <translation>the file is empty; its first line must name the columns name,port,document</translation>
    </message>
    <message>
        <source>the header names the column &quot;%s&quot; twice</source>
        <translation>the header names the column &quot;%s&quot; twice</translation>
    </message>
    <message>
        <source>the header has no column &quot;%s&quot;; the first line must name the columns name,port,document</source>
        <translation>the header has no column &quot;%s&quot;; the first line must name the columns name,port,document</translation>
    </message>
    <message>
        <source>the row has more fields than the header has columns</source>
        <translation>the row has more fields than the header has columns</translation>
    </message>
    <message>
        <source>a fleet holds at most %d registers</source>
        <translation>a fleet holds at most %d registers</translation>
    </message>
    <message>
        <source>the name &quot;%s&quot; is already the name of line %d</source>
        <translation>the name &quot;%s&quot; is already the name of line %d</translation>
    </message>
    <message>
        <source>the register &quot;%s&quot; has no port</source>
        <translation>the register &quot;%s&quot; has no port</translation>
    </message>
    <message>
        <source>the port &quot;%s&quot; is already the port of line %d</source>
        <translation>the port &quot;%s&quot; is already the port of line %d</translation>
    </message>
    <message>
        <source>the file names no register</source>
        <translation>the file names no register</translation>
    </message>
    <message>
        <source>line %d: %s</source>
        <translation>line %d: %s</translation>
    </message>
    <message>
        <source>load its memory into %s</source>
        <translation>load its memory into %s</translation>
    </message>
    <message>
        <source>set its clock to this computer&apos;s date and time</source>
        <translation>set its clock to this computer&apos;s date and time</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connecting</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Sending</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>Verifying</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Saving</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>sent</translation>
    </message>
    <message>
        <source>loaded</source>
        <translation>loaded</translation>
    </message>
    <message>
        <source>clock-set</source>
        <translation>clock set</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>skipped</translation>
    </message>
    <message>
        <source>stopped before it started</source>
        <translation>stopped before it started</translation>
    </message>
    <message>
        <source>stopped before it was written</source>
        <translation>stopped before it was written</translation>
    </message>
    <message>
        <source>not sent: the question was answered No</source>
        <translation>not sent: the question was answered No</translation>
    </message>
    <message>
        <source>not started: the question was answered No</source>
        <translation>not started: the question was answered No</translation>
    </message>
    <message>
        <source>stopped: %s</source>
        <translation>stopped: %s</translation>
    </message>
    <message>
        <source>internal error in %s, %s, %s</source>
        <translation>internal error in %s, %s, %s</translation>
    </message>
    <message>
        <source>stopped by an internal error</source>
        <translation>stopped by an internal error</translation>
    </message>
    <message>
        <source>stopped by an internal error: %s</source>
        <translation>stopped by an internal error: %s</translation>
    </message>
    <message>
        <source>not enough memory for this register</source>
        <translation>not enough memory for this register</translation>
    </message>
    <message>
        <source>not enough memory for this register: %s</source>
        <translation>not enough memory for this register: %s</translation>
    </message>
    <message>
        <source>the document %s could not be opened</source>
        <translation>the document %s could not be opened</translation>
    </message>
    <message>
        <source>the document %s could not be opened: %s</source>
        <translation>the document %s could not be opened: %s</translation>
    </message>
    <message>
        <source>no document of %s could be made</source>
        <translation>no document of %s could be made</translation>
    </message>
    <message>
        <source>no document of %s could be made: %s</source>
        <translation>no document of %s could be made: %s</translation>
    </message>
    <message>
        <source>the configuration of %s is not loaded</source>
        <translation>the configuration of %s is not loaded</translation>
    </message>
    <message>
        <source>the configuration of %s is not loaded: %s</source>
        <translation>the configuration of %s is not loaded: %s</translation>
    </message>
    <message>
        <source>nothing was sent</source>
        <translation>nothing was sent</translation>
    </message>
    <message>
        <source>nothing was sent: %s</source>
        <translation>nothing was sent: %s</translation>
    </message>
    <message>
        <source>nothing to write: the register already holds the image</source>
        <translation>nothing to write: the register already holds the image</translation>
    </message>
    <message>
        <source>nothing was sent; the register was not touched</source>
        <translation>nothing was sent; the register was not touched</translation>
    </message>
    <message>
        <source>nothing was sent; the register was not touched: %s</source>
        <translation>nothing was sent; the register was not touched: %s</translation>
    </message>
    <message>
        <source>the document was not sent whole (%d of %d blocks written)</source>
        <translation>the document was not sent whole (%d of %d blocks written)</translation>
    </message>
    <message>
        <source>the document was not sent whole (%d of %d blocks written): %s</source>
        <translation>the document was not sent whole (%d of %d blocks written): %s</translation>
    </message>
    <message>
        <source>the send was not verified (%d of %d blocks written)</source>
        <translation>the send was not verified (%d of %d blocks written)</translation>
    </message>
    <message>
        <source>the send was not verified (%d of %d blocks written): %s</source>
        <translation>the send was not verified (%d of %d blocks written): %s</translation>
    </message>
    <message>
        <source>sent and verified, %d of %d blocks written</source>
        <translation>sent and verified, %d of %d blocks written</translation>
    </message>
    <message>
        <source>sent, %d of %d blocks written</source>
        <translation>sent, %d of %d blocks written</translation>
    </message>
    <message>
        <source>nothing was loaded</source>
        <translation>nothing was loaded</translation>
    </message>
    <message>
        <source>nothing was loaded: %s</source>
        <translation>nothing was loaded: %s</translation>
    </message>
    <message>
        <source>the document %s could not be written</source>
        <translation>the document %s could not be written</translation>
    </message>
    <message>
        <source>the document %s could not be written: %s</source>
        <translation>the document %s could not be written: %s</translation>
    </message>
    <message>
        <source>loaded %d bytes into %s</source>
        <translation>loaded %d bytes into %s</translation>
    </message>
    <message>
        <source>the register&apos;s clock was not set</source>
        <translation>the register&apos;s clock was not set</translation>
    </message>
    <message>
        <source>the register&apos;s clock was not set: %s</source>
        <translation>the register&apos;s clock was not set: %s</translation>
    </message>
    <message>
        <source>clock set: %s</source>
        <translation>clock set: %s</translation>
    </message>
</context>
<context>
    <name>FloatingBar</name>
    <message>
        <source>Not enough timers available for this window.</source>
        <translation>Not enough timers available for this window.</translation>
    </message>
    <message>
        <source>No CFloatingBar startted</source>
        <translation>No CFloatingBar started</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>The language will change at the next start of Tillmate.</source>
        <translation>The language will change at the next start of Tillmate.</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>System language</translation>
    </message>
</context>
<context>
    <name>LogFlStrings</name>
    <message>
        <source>VlLogFl.dll Error</source>
        <translation>VlLogFl.dll Error</translation>
    </message>
    <message>
        <source>Error %d. The com port is not initialized.
Verify if the settings parameret are correct.</source>
        <translation>Error %d. The COM port is not initialised.
Check that the settings are correct.</translation>
    </message>
    <message>
        <source>System error %d.
Comunication port not initialized. Function aborted.</source>
        <translation>System error %d.
Communication port not initialized. Function aborted.</translation>
    </message>
    <message>
        <source>System error %d.
DCB structure for restore configuration port not loaded. Function aborted.</source>
        <translation>System error %d.
DCB structure for restore configuration port not loaded. Function aborted.</translation>
    </message>
    <message>
        <source>System error %d.
DCB structure for configuration port not loaded. Function aborted.</source>
        <translation>System error %d.
DCB structure for configuration port not loaded. Function aborted.</translation>
    </message>
    <message>
        <source>System error %d.
COMMTIMEOUTS structure for configuration port not loaded. Function aborted.</source>
        <translation>System error %d.
COMMTIMEOUTS structure for configuration port not loaded. Function aborted.</translation>
    </message>
    <message>
        <source>System error %d.
DCB structure for restore configuration port not setting. Old configuration are not restored.</source>
        <translation>System error %d.
The DCB structure to restore the port was not set. The old configuration was not restored.</translation>
    </message>
    <message>
        <source>System error %d.
COMMTIMEOUTS structure for restore configuration port not setting. Old configuration are not restored.</source>
        <translation>System error %d.
The COMMTIMEOUTS structure to restore the port was not set. The old configuration was not restored.</translation>
    </message>
    <message>
        <source>System error %d.
COMMTIMEOUTS structure not set. Function aborted.</source>
        <translation>System error %d.
COMMTIMEOUTS structure not set. Function aborted.</translation>
    </message>
    <message>
        <source>System error %d.
DCB structure not set. Function aborted.</source>
        <translation>System error %d.
DCB structure not set. Function aborted.</translation>
    </message>
    <message>
        <source>Comunicatio port not propertly closed.</source>
        <translation>Communication port not properly closed.</translation>
    </message>
    <message>
        <source>NO log file created.</source>
        <translation>NO log file created.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;New	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Open...	Ctrl+O</translation>
    </message>
    <message>
        <source>Open *.kxd</source>
        <translation>Open *.kxd</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Save	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>&amp;Import table...</source>
        <translation>&amp;Import table...</translation>
    </message>
    <message>
        <source>&amp;Export table...</source>
        <translation>&amp;Export table...</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Print...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Print Pre&amp;view</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>P&amp;rint Setup...</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Recent File</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Copy all document sheet data	Ctrl+F5</source>
        <translation>Copy all the document&apos;s sheets	Ctrl+F5</translation>
    </message>
    <message>
        <source>Paste all document sheet data	Ctrl+F6</source>
        <translation>Paste all the document&apos;s sheets	Ctrl+F6</translation>
    </message>
    <message>
        <source>Copy all selected sheet type	Ctrl+F3</source>
        <translation>Copy the selected sheet	Ctrl+F3</translation>
    </message>
    <message>
        <source>Paste all selected sheet type	Ctrl+F4</source>
        <translation>Paste the selected sheet	Ctrl+F4</translation>
    </message>
    <message>
        <source>Load data and time from Kx400</source>
        <translation>Load date and time from Kx400</translation>
    </message>
    <message>
        <source>Set system data and time into Kx400</source>
        <translation>Set the system&apos;s date and time into Kx400</translation>
    </message>
    <message>
        <source>Load NVram from Kx400</source>
        <translation>Load NVram from Kx400</translation>
    </message>
    <message>
        <source>Send NVram to Kx400</source>
        <translation>Send NVram to Kx400</translation>
    </message>
    <message>
        <source>Kx400 Upgrade</source>
        <translation>Kx400 Upgrade</translation>
    </message>
    <message>
        <source>Stop data transfert process</source>
        <translation>Stop data transfer process</translation>
    </message>
    <message>
        <source>Restore register from backup...</source>
        <translation>Restore register from backup...</translation>
    </message>
    <message>
        <source>Choose &amp;port...</source>
        <translation>Choose &amp;port...</translation>
    </message>
    <message>
        <source>DumpNvram</source>
        <translation>Dump NVram</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>&amp;Grid	Ctrl+G</source>
        <translation>&amp;Grid	Ctrl+G</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;New Window</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Tile</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>&amp;Arrange Icons</translation>
    </message>
    <message>
        <source>&amp;About Tillmate...</source>
        <translation>&amp;About Tillmate...</translation>
    </message>
    <message>
        <source>Html Help</source>
        <translation>Html Help</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Next Pane</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Previous Pane</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Dialog bar</source>
        <translation>Dialog bar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Kx400</source>
        <translation>Kx400</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Undo	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Redo	Ctrl+Y</translation>
    </message>
    <message>
        <source>Send to many registers...</source>
        <translation>Send to many registers...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Undo %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Redo %1</translation>
    </message>
</context>
<context>
    <name>NewDialogMtReleaseAssetFailed</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Runtime release assertion failed at:</source>
        <translation>Runtime release assertion failed at:</translation>
    </message>
    <message>
        <source>The program could not be property running!</source>
        <translation>The program may not run properly!</translation>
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
        <translation>Error default case in CPropOpzioni::InitComboBox().
Rounding ComboBox initialization aborted!</translation>
    </message>
    <message>
        <source>Error default case in CPropOpzioni::InitComboBox().
Number of copy ComboBox initialization aborted!</source>
        <translation>Error default case in CPropOpzioni::InitComboBox().
Number of copy ComboBox initialization aborted!</translation>
    </message>
    <message>
        <source>Error default case in CPropOpzioni::InitComboBox().
Number of decimal ComboBox initialization aborted!</source>
        <translation>Error default case in CPropOpzioni::InitComboBox().
Number of decimal ComboBox initialization aborted!</translation>
    </message>
    <message>
        <source>Error default case in CPropOpzioni::ViewDataOpzione().
Initialization of header printing mode aborted!</source>
        <translation>Error default case in CPropOpzioni::ViewDataOpzione().
Initialization of header printing mode aborted!</translation>
    </message>
    <message>
        <source>Error default case in CPropOpzioni::ViewDataOpzione().
Initialization of print data and time aborted!</source>
        <translation>Error default case in CPropOpzioni::ViewDataOpzione().
Initialization of print data and time aborted!</translation>
    </message>
    <message>
        <source>Error default case in CPropOpzioni::ViewDataOpzione().
Initialization of receipt or  invoice printing aborted!</source>
        <translation>Error default case in CPropOpzioni::ViewDataOpzione().
Initialization of receipt or  invoice printing aborted!</translation>
    </message>
    <message>
        <source>The password must be have two character!</source>
        <translation>The password must have two characters!</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>No Euro (Nationale Currency)</source>
        <translation>No Euro (National Currency)</translation>
    </message>
    <message>
        <source>No VAT</source>
        <translation>No VAT</translation>
    </message>
    <message>
        <source>Default Case in SaveDataCliente() Aliquota!</source>
        <translation>Default case in SaveDataCliente() VAT rate!</translation>
    </message>
    <message>
        <source>The setting price is greater of Max amount setting.
Plese insert a smaller value  price.</source>
        <translation>The price is greater than the maximum amount.
Please enter a smaller price.</translation>
    </message>
    <message>
        <source>Not handled.</source>
        <translation>Not handled.</translation>
    </message>
    <message>
        <source>The register cannot take this value:</source>
        <translation>The register cannot take this value:</translation>
    </message>
    <message>
        <source>The field keeps its previous value.</source>
        <translation>The field keeps its previous value.</translation>
    </message>
    <message>
        <source>With its double-width marks the line would take %d characters, and at most %d fit.
Shorten the line or choose fewer characters; the line stays as it is.</source>
        <translation>With its double-width marks the line would take %d characters, and at most %d fit.
Shorten the line or choose fewer characters; the line stays as it is.</translation>
    </message>
</context>
<context>
    <name>PpCopertina</name>
    <message>
        <source>Document note</source>
        <translation>Document note</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Nationality:</source>
        <translation>Nationality:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Creation date:</source>
        <translation>Creation date:</translation>
    </message>
    <message>
        <source>Creation time:</source>
        <translation>Creation time:</translation>
    </message>
    <message>
        <source>Last data saved:</source>
        <translation>Last date saved:</translation>
    </message>
    <message>
        <source>Last time saved:</source>
        <translation>Last time saved:</translation>
    </message>
    <message>
        <source>Document Note:</source>
        <translation>Document Note:</translation>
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
        <translation>Single item</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Price:</source>
        <translation>Price:</translation>
    </message>
    <message>
        <source>Depart Number:</source>
        <translation>Depart Number:</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source> - Print Preview</source>
        <translation> - Print Preview</translation>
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
        <translation>File Tillmate (*.kxn)</translation>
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
        <translation>Tillmate Document</translation>
    </message>
    <message>
        <source>Load data and time from Kx400</source>
        <translation>Load date and time from Kx400</translation>
    </message>
    <message>
        <source>Send NVram to Kx400</source>
        <translation>Send NVram to Kx400</translation>
    </message>
    <message>
        <source>Set system data and time into Kx400</source>
        <translation>Set the system&apos;s date and time into Kx400</translation>
    </message>
    <message>
        <source>Load NVram from Kx400</source>
        <translation>Load NVram from Kx400</translation>
    </message>
    <message>
        <source>Kx400 Upgrade</source>
        <translation>Kx400 Upgrade</translation>
    </message>
    <message>
        <source>Copy all document sheet data</source>
        <translation>Copy all the document&apos;s sheets</translation>
    </message>
    <message>
        <source>Paste all document sheet data</source>
        <translation>Paste all the document&apos;s sheets</translation>
    </message>
    <message>
        <source>Html Help</source>
        <translation>Html Help</translation>
    </message>
    <message>
        <source>DumpNvram</source>
        <translation>Dump NVram</translation>
    </message>
    <message>
        <source>Stop data transfert process</source>
        <translation>Stop data transfer process</translation>
    </message>
    <message>
        <source>Copy all selected sheet type</source>
        <translation>Copy the selected sheet</translation>
    </message>
    <message>
        <source>Paste all selected sheet type</source>
        <translation>Paste the selected sheet</translation>
    </message>
    <message>
        <source>Open *.kxd format file</source>
        <translation>Open *.kxd format file</translation>
    </message>
    <message>
        <source>Open *.kxd</source>
        <translation>Open *.kxd</translation>
    </message>
    <message>
        <source>Show the record tables as grids, or the pages again</source>
        <translation>Show the record tables as grids, or the pages again</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Replace records of a table from a CSV or JSON file</source>
        <translation>Replace records of a table from a CSV or JSON file</translation>
    </message>
    <message>
        <source>Import table</source>
        <translation>Import table</translation>
    </message>
    <message>
        <source>Write a table to a CSV or JSON file</source>
        <translation>Write a table to a CSV or JSON file</translation>
    </message>
    <message>
        <source>Export table</source>
        <translation>Export table</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Create a new document</source>
        <translation>Create a new document</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Open an existing document</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Close the active document</source>
        <translation>Close the active document</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Save the active document</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>Save the active document with a new name</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Change the printer and printing options</source>
        <translation>Change the printer and printing options</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Print Setup</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation>Print the active document</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Display full pages</source>
        <translation>Display full pages</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Open this document</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard</source>
        <translation>Copy the selection and put it on the Clipboard</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard</source>
        <translation>Cut the selection and put it on the Clipboard</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Insert Clipboard contents</source>
        <translation>Insert Clipboard contents</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Undo the last action</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Open another window for the active document</source>
        <translation>Open another window for the active document</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>New Window</translation>
    </message>
    <message>
        <source>Arrange icons at the bottom of the window</source>
        <translation>Arrange icons at the bottom of the window</translation>
    </message>
    <message>
        <source>Arrange Icons</source>
        <translation>Arrange Icons</translation>
    </message>
    <message>
        <source>Arrange windows so they overlap</source>
        <translation>Arrange windows so they overlap</translation>
    </message>
    <message>
        <source>Cascade Windows</source>
        <translation>Cascade Windows</translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles</source>
        <translation>Arrange windows as non-overlapping tiles</translation>
    </message>
    <message>
        <source>Tile Windows</source>
        <translation>Tile Windows</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Display program information, version number and copyright</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Quit the application; prompts to save documents</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Switch to the next window pane</source>
        <translation>Switch to the next window pane</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Next Pane</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane</source>
        <translation>Switch back to the previous window pane</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Previous Pane</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>CAP</translation>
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
        <translation>Show or hide the toolbar</translation>
    </message>
    <message>
        <source>Toggle ToolBar</source>
        <translation>Toggle ToolBar</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Show or hide the status bar</translation>
    </message>
    <message>
        <source>Toggle StatusBar</source>
        <translation>Toggle StatusBar</translation>
    </message>
    <message>
        <source>The .EXE file is invalid (non-Win32 .EXE or error in .EXE image).</source>
        <translation>The .EXE file is invalid (non-Win32 .EXE or error in .EXE image).</translation>
    </message>
    <message>
        <source>The operating system denied access to the specified file. </source>
        <translation>The operating system denied access to the specified file. </translation>
    </message>
    <message>
        <source>The file name association is incomplete or invalid.</source>
        <translation>The file name association is incomplete or invalid.</translation>
    </message>
    <message>
        <source>The DDE transaction could not be completed because other DDE transactions were being processed.</source>
        <translation>The DDE transaction could not be completed because other DDE transactions were being processed.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>The DDE transaction failed.</translation>
    </message>
    <message>
        <source>The DDE transaction could not be completed because the request timed out.</source>
        <translation>The DDE transaction could not be completed because the request timed out.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>The specified dynamic-link library was not found.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>The specified file was not found.</translation>
    </message>
    <message>
        <source>There is no application associated with the given file name extension. </source>
        <translation>There is no application associated with the given file name extension. </translation>
    </message>
    <message>
        <source>The operating system is out of memory or resources. </source>
        <translation>The operating system is out of memory or resources. </translation>
    </message>
    <message>
        <source>The specified path was not found. </source>
        <translation>The specified path was not found. </translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>There was not enough memory to complete the operation.</translation>
    </message>
    <message>
        <source>No error listed.</source>
        <translation>No error listed.</translation>
    </message>
    <message>
        <source>Save changes to %s?</source>
        <translation>Save changes to %s?</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>No printer is installed.</translation>
    </message>
    <message>
        <source>Please enter no more than %d characters.</source>
        <translation>Please enter no more than %d characters.</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>Redo the previously undone action</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
</context>
<context>
    <name>PropAliquoteIva</name>
    <message>
        <source>VAT Rate</source>
        <translation>VAT Rate</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Rate [%]:</source>
        <translation>Rate [%]:</translation>
    </message>
</context>
<context>
    <name>PropCambioEuro</name>
    <message>
        <source>Euro exchange</source>
        <translation>Euro exchange</translation>
    </message>
    <message>
        <source>Main currency</source>
        <translation>Main currency</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Exchange</translation>
    </message>
</context>
<context>
    <name>PropClienti</name>
    <message>
        <source>Customer</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Company head:</source>
        <translation>Company name:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>C.F./P.VAT:</source>
        <translation>Tax code/VAT no.:</translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation>Balance:</translation>
    </message>
    <message>
        <source>VAT Code</source>
        <translation>VAT Code</translation>
    </message>
    <message>
        <source>VAT Description</source>
        <translation>VAT Description</translation>
    </message>
</context>
<context>
    <name>PropConvenzioni</name>
    <message>
        <source>Convention</source>
        <translation>Convention</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Value:</translation>
    </message>
    <message>
        <source>Society:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>No Thing</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>PropDimModulo</name>
    <message>
        <source>Form Lenght [mm]:</source>
        <translation>Form Length [mm]:</translation>
    </message>
    <message>
        <source>Header Lenght [mm]:</source>
        <translation>Header Length [mm]:</translation>
    </message>
    <message>
        <source>Beat Lenght [mm]:</source>
        <translation>Line length [mm]:</translation>
    </message>
    <message>
        <source>Client Lenght [mm]:</source>
        <translation>Customer length [mm]:</translation>
    </message>
    <message>
        <source>Notch Lenght [mm]:</source>
        <translation>Notch Length [mm]:</translation>
    </message>
    <message>
        <source>Header Slip Printer Lenght [mm]:</source>
        <translation>Slip printer header length [mm]:</translation>
    </message>
    <message>
        <source>Beat Slip Printer Lenght [mm]:</source>
        <translation>Slip printer line length [mm]:</translation>
    </message>
    <message>
        <source>Form Size</source>
        <translation>Form Size</translation>
    </message>
</context>
<context>
    <name>PropIntestazRicevuta</name>
    <message>
        <source>Receipt heading</source>
        <translation>Receipt heading</translation>
    </message>
    <message>
        <source>Monospace</source>
        <translation>Monospace</translation>
    </message>
    <message>
        <source>Double width</source>
        <translation>Double width</translation>
    </message>
    <message>
        <source>Set it</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Double click to select the text.</source>
        <translation>Double click to select the text.</translation>
    </message>
</context>
<context>
    <name>PropMessaggi</name>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Monospace</source>
        <translation>Monospace</translation>
    </message>
    <message>
        <source>Set it</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Max. number of messages:</source>
        <translation>Max. number of messages:</translation>
    </message>
    <message>
        <source>Message number:</source>
        <translation>Message number:</translation>
    </message>
    <message>
        <source>Max. number of chars for this message:</source>
        <translation>Max. number of chars for this message:</translation>
    </message>
</context>
<context>
    <name>PropModificatori</name>
    <message>
        <source>Modifier</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Value [%]:</source>
        <translation>Value [%]:</translation>
    </message>
</context>
<context>
    <name>PropOperatori</name>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Name and surname:</source>
        <translation>Name and surname:</translation>
    </message>
</context>
<context>
    <name>PropOpzioni</name>
    <message>
        <source>Options A</source>
        <translation>Options A</translation>
    </message>
    <message>
        <source>Text mode</source>
        <translation>Text mode</translation>
    </message>
    <message>
        <source>Graphics mode</source>
        <translation>Graphics mode</translation>
    </message>
    <message>
        <source>No heading</source>
        <translation>No heading</translation>
    </message>
    <message>
        <source>Graphics and Text mode</source>
        <translation>Graphics and Text mode</translation>
    </message>
    <message>
        <source>Automatic alignement</source>
        <translation>Automatic alignment</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Receipt</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Invoice</translation>
    </message>
    <message>
        <source>Ticket</source>
        <translation>Ticket</translation>
    </message>
    <message>
        <source>Print data</source>
        <translation>Print date</translation>
    </message>
    <message>
        <source>Print time</source>
        <translation>Print time</translation>
    </message>
    <message>
        <source>Compulsori/Not Compulsori</source>
        <translation>Compulsory/Not compulsory</translation>
    </message>
    <message>
        <source>Pc com. port</source>
        <translation>Pc com. port</translation>
    </message>
    <message>
        <source>During the comunication data transfert operation this flag must be set on your KX400 device on Pc Serilal Com.</source>
        <translation>While data are transferred, this option must be set to PC serial port on your Kx400.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>Rounding</translation>
    </message>
    <message>
        <source>Number of copy</source>
        <translation>Number of copies</translation>
    </message>
    <message>
        <source>Beep keys</source>
        <translation>Key beep</translation>
    </message>
    <message>
        <source>Operator settings</source>
        <translation>Operator settings</translation>
    </message>
    <message>
        <source>Conf. Serial Two</source>
        <translation>Serial port 2 set-up</translation>
    </message>
    <message>
        <source>Ticket Copy</source>
        <translation>Ticket Copy</translation>
    </message>
    <message>
        <source>Caption and Price 2</source>
        <translation>Description and price 2</translation>
    </message>
    <message>
        <source>Number of decimal</source>
        <translation>Number of decimals</translation>
    </message>
    <message>
        <source>Secondary read</source>
        <translation>Secondary reading</translation>
    </message>
    <message>
        <source>Differential invoice</source>
        <translation>Deferred invoice</translation>
    </message>
    <message>
        <source>Optional ticket print</source>
        <translation>Optional ticket print</translation>
    </message>
    <message>
        <source>Protected menu</source>
        <translation>Protected menu</translation>
    </message>
    <message>
        <source>Show only change</source>
        <translation>Show change only</translation>
    </message>
    <message>
        <source>Departement in stub mode</source>
        <translation>Department in stub mode</translation>
    </message>
    <message>
        <source>Machine number</source>
        <translation>Machine number</translation>
    </message>
</context>
<context>
    <name>PropOpzioniB</name>
    <message>
        <source>Options B</source>
        <translation>Options B</translation>
    </message>
    <message>
        <source>Show customer balance</source>
        <translation>Show customer balance</translation>
    </message>
    <message>
        <source>Print progressive gross</source>
        <translation>Print progressive grand total</translation>
    </message>
    <message>
        <source>Check fiscal code</source>
        <translation>Check fiscal code</translation>
    </message>
    <message>
        <source>Customer scrolled message</source>
        <translation>Customer scrolled message</translation>
    </message>
</context>
<context>
    <name>PropReparti</name>
    <message>
        <source>Departements</source>
        <translation>Departments</translation>
    </message>
    <message>
        <source>Single beat</source>
        <translation>Single item</translation>
    </message>
    <message>
        <source>Description 1:</source>
        <translation>Description 1:</translation>
    </message>
    <message>
        <source>Description 2:</source>
        <translation>Description 2:</translation>
    </message>
    <message>
        <source>Price 1:</source>
        <translation>Price 1:</translation>
    </message>
    <message>
        <source>Price 2:</source>
        <translation>Price 2:</translation>
    </message>
    <message>
        <source>Max amount:</source>
        <translation>Max amount:</translation>
    </message>
    <message>
        <source>VAT 1</source>
        <translation>VAT 1</translation>
    </message>
    <message>
        <source>Description VAT 1</source>
        <translation>Description VAT 1</translation>
    </message>
    <message>
        <source>VAT 2</source>
        <translation>VAT 2</translation>
    </message>
    <message>
        <source>Description VAT 2</source>
        <translation>Description VAT 2</translation>
    </message>
</context>
<context>
    <name>PropSocieta</name>
    <message>
        <source>Society</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Society head:</source>
        <translation>Company name:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>C.F./P.VAT:</source>
        <translation>Tax code/VAT no.:</translation>
    </message>
    <message>
        <source>Unconditional discound [%]:</source>
        <translation>Unconditional discount [%]:</translation>
    </message>
</context>
<context>
    <name>PropTiketDay</name>
    <message>
        <source>Ticket day</source>
        <translation>Meal vouchers</translation>
    </message>
    <message>
        <source>Vat</source>
        <translation>Vat</translation>
    </message>
    <message>
        <source>Parcelling out [%]</source>
        <translation>Share [%]</translation>
    </message>
</context>
<context>
    <name>PropertyPage</name>
    <message>
        <source>Edit %1</source>
        <translation>Edit %1</translation>
    </message>
</context>
<context>
    <name>PswStrings</name>
    <message>
        <source>VlPswFl.dll Error</source>
        <translation>VlPswFl.dll Error</translation>
    </message>
    <message>
        <source>File: %s not open. Veryfy if the path file is correct.</source>
        <translation>File: %s not opened. Check that the file&apos;s path is correct.</translation>
    </message>
    <message>
        <source>The file %s is not a right version and not contain the informations needed.</source>
        <translation>The file %s is not the right version and does not contain the information needed.</translation>
    </message>
    <message>
        <source>The file %s not contain the informations about the device logos.</source>
        <translation>The file %s does not contain the information about the device logos.</translation>
    </message>
    <message>
        <source>The file %s not contain the informations about the device fonts.</source>
        <translation>The file %s does not contain the information about the device fonts.</translation>
    </message>
    <message>
        <source>File: %s is empty.</source>
        <translation>File: %s is empty.</translation>
    </message>
    <message>
        <source>Not all byte are succesfully load from file %s.</source>
        <translation>Not all bytes were loaded from file %s.</translation>
    </message>
    <message>
        <source>Problem encountered during manipulation byte in to file: %s. Opeartion aborted!</source>
        <translation>Problem while processing the bytes of file: %s. Operation aborted!</translation>
    </message>
    <message>
        <source>Problem encountered during manipulation byte GSI in to file: %s. Operation aborted.</source>
        <translation>Problem while processing the GSI byte of file: %s. Operation aborted.</translation>
    </message>
</context>
<context>
    <name>RecordPage</name>
    <message>
        <source>Selected PLU</source>
        <translation>Selected PLU</translation>
    </message>
    <message>
        <source>Selected Rate</source>
        <translation>Selected Rate</translation>
    </message>
    <message>
        <source>Customer selected</source>
        <translation>Customer selected</translation>
    </message>
    <message>
        <source>Select convention</source>
        <translation>Selected convention</translation>
    </message>
    <message>
        <source>Selected Modified</source>
        <translation>Selected modifier</translation>
    </message>
    <message>
        <source>Selezione Operatore</source>
        <translation>Selected operator</translation>
    </message>
    <message>
        <source>Departement selected</source>
        <translation>Department selected</translation>
    </message>
    <message>
        <source>Society selected</source>
        <translation>Company selected</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Go to</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Number:</translation>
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
        <translation>Error: the subkey %s..%s could not be written to the registry.</translation>
    </message>
    <message>
        <source>The sub registry key:..\%s is not present.
Veryfy the registry configuration integrity.</source>
        <translation>The registry subkey ..\%s is missing.
Check the integrity of the registry configuration.</translation>
    </message>
    <message>
        <source>It is not possible to write the:..%s sub key.
Verify the registry integrity.</source>
        <translation>The subkey ..%s cannot be written.
Check the registry&apos;s integrity.</translation>
    </message>
</context>
<context>
    <name>SComAmStrings</name>
    <message>
        <source>VsComAm Error</source>
        <translation>VsComAm Error</translation>
    </message>
    <message>
        <source>Error %d: not initialized DCB system for backup.
Variable %s</source>
        <translation>Error %d: the system DCB for the backup is not initialised.
Variable %s</translation>
    </message>
    <message>
        <source>Error %d: not initialized DCB used by serial port.
 Variable %s</source>
        <translation>Error %d: the serial port&apos;s DCB is not initialised.
 Variable %s</translation>
    </message>
    <message>
        <source>Error %d. Load COMMPROP struct failed.
Variable: %s.</source>
        <translation>Error %d. Load COMMPROP struct failed.
Variable: %s.</translation>
    </message>
    <message>
        <source>Error %d. The timeou value not setting.
Variable %s.</source>
        <translation>Error %d. The timeout value was not set.
Variable %s.</translation>
    </message>
    <message>
        <source>Error %d. Default system timeou value not loaded.
Variable %s.</source>
        <translation>Error %d. The system&apos;s default timeout value was not loaded.
Variable %s.</translation>
    </message>
    <message>
        <source>System error %d.
Not restore the original DCB structure.</source>
        <translation>System error %d.
The original DCB structure was not restored.</translation>
    </message>
    <message>
        <source>System error%d.
The comunication port handle not closed.</source>
        <translation>System error %d.
The communication port handle was not closed.</translation>
    </message>
    <message>
        <source>System error: %d. Debug file %s not created.</source>
        <translation>System error: %d. Debug file %s not created.</translation>
    </message>
    <message>
        <source>Error impossible to set a new baud rate value.</source>
        <translation>Error: the new baud rate cannot be set.</translation>
    </message>
    <message>
        <source>Error %d.
Impossible to set the timeout value for this port (%s).</source>
        <translation>Error %d.
Impossible to set the timeout value for this port (%s).</translation>
    </message>
    <message>
        <source>Error %d.
Impossible to set the DCB structure.
Variable: %s.</source>
        <translation>Error %d.
Impossible to set the DCB structure.
Variable: %s.</translation>
    </message>
    <message>
        <source>System error %d.\Original timeout structure value not restored.</source>
        <translation>System error %d.\Original timeout structure value not restored.</translation>
    </message>
    <message>
        <source>System Error: %d on comunication port: %s.</source>
        <translation>System Error: %d on communication port: %s.</translation>
    </message>
    <message>
        <source>Impossible to detect the right baud rate for this device.</source>
        <translation>Impossible to detect the right baud rate for this device.</translation>
    </message>
    <message>
        <source>Error on comunication device phase.
Veryfy the correct device model or if the data cable is right.</source>
        <translation>Error communicating with the device.
Check the device model and the data cable.</translation>
    </message>
    <message>
        <source>Error system: %d. Impossible to set the new value into DCB structure for this device.</source>
        <translation>System error: %d. The new value cannot be set in the DCB structure for this device.</translation>
    </message>
    <message>
        <source>Error: %d (ERROR_MS_CTS_LOW_PRN_BUSY) on CTS line (for example the  CTS is higth on the contrary is low).</source>
        <translation>Error: %d (ERROR_MS_CTS_LOW_PRN_BUSY) on the CTS line (for example CTS is low where it should be high).</translation>
    </message>
    <message>
        <source>Error: %d (ERROR_COM_DEVICE_ON_CTS). Data transfer interrupted</source>
        <translation>Error: %d (ERROR_COM_DEVICE_ON_CTS). Data transfer interrupted</translation>
    </message>
    <message>
        <source>Error on GSI detection phase.
The device value returned %d is different from configuration file value %d.</source>
        <translation>Error on GSI detection phase.
The device value returned %d is different from configuration file value %d.</translation>
    </message>
    <message>
        <source>Generic error on comunication device.
Operation aborted.</source>
        <translation>Generic error on communication device.
Operation aborted.</translation>
    </message>
    <message>
        <source>Error. I have a problem to load the %u command %s</source>
        <translation>Error loading command %u %s</translation>
    </message>
    <message>
        <source>Verify that the printer is ON or it is connected to PC</source>
        <translation>Check that the printer is on and connected to the PC</translation>
    </message>
    <message>
        <source>The model printer detected is wrong!
Verify if the printer is able to comunicate with PC or the model printer selected is wrong.</source>
        <translation>The printer model detected is wrong!
Check that the printer can communicate with the PC and that the right model is selected.</translation>
    </message>
</context>
<context>
    <name>SafeSendStrings</name>
    <message>
        <source>Backup before send</source>
        <translation>Backup before send</translation>
    </message>
    <message>
        <source>The send was stopped before writing: the register was not touched.</source>
        <translation>The send was stopped before writing: the register was not touched.</translation>
    </message>
    <message>
        <source>The backup folder %s cannot be used: %s.</source>
        <translation>The backup folder %s cannot be used: %s.</translation>
    </message>
    <message>
        <source>The backup of the register&apos;s memory could not be written to %s.</source>
        <translation>The backup of the register&apos;s memory could not be written to %s.</translation>
    </message>
    <message>
        <source>The backup written to %s could not be read back equal to the register&apos;s memory.</source>
        <translation>The backup written to %s could not be read back equal to the register&apos;s memory.</translation>
    </message>
    <message>
        <source>The register&apos;s memory could not be read for the backup.</source>
        <translation>The register&apos;s memory could not be read for the backup.</translation>
    </message>
    <message>
        <source>The backup was stopped before its end.</source>
        <translation>The backup was stopped before its end.</translation>
    </message>
    <message>
        <source>The register&apos;s memory is laid out differently from the document&apos;s image, so the document cannot be sent to this register.</source>
        <translation>The register&apos;s memory is laid out differently from the document&apos;s image, so the document cannot be sent to this register.</translation>
    </message>
    <message>
        <source>Send preview</source>
        <translation>Send preview</translation>
    </message>
    <message>
        <source>The register already holds the programming of this document: no table, record or field differs.
Do you want to send it anyway?</source>
        <translation>The register already holds the programming of this document: no table, record or field differs.
Do you want to send it anyway?</translation>
    </message>
    <message>
        <source>Changes to the register&apos;s programming: %d (register -&gt; document)</source>
        <translation>Changes to the register&apos;s programming: %d (register -&gt; document)</translation>
    </message>
    <message>
        <source>Do you want to send these changes to the register?</source>
        <translation>Do you want to send these changes to the register?</translation>
    </message>
    <message>
        <source>Verify send</source>
        <translation>Verify send</translation>
    </message>
    <message>
        <source>Verified: the register holds the %d bytes sent.</source>
        <translation>Verified: the register holds the %d bytes sent.</translation>
    </message>
    <message>
        <source>Verification failed: %d bytes read back from the register differ from the image sent, in blocks %s (sent -&gt; register):</source>
        <translation>Verification failed: %d bytes read back from the register differ from the image sent, in blocks %s (sent -&gt; register):</translation>
    </message>
    <message>
        <source>Verification failed: the register&apos;s memory could not be read back, so the send is not verified.</source>
        <translation>Verification failed: the register&apos;s memory could not be read back, so the send is not verified.</translation>
    </message>
    <message>
        <source>The verification was stopped before its end: the send is not verified.</source>
        <translation>The verification was stopped before its end: the send is not verified.</translation>
    </message>
    <message>
        <source>To undo the send, restore the register from the backup %s.</source>
        <translation>To undo the send, restore the register from the backup %s.</translation>
    </message>
    <message>
        <source>No backup was made before this send.</source>
        <translation>No backup was made before this send.</translation>
    </message>
    <message>
        <source>The differences lie outside the tables.</source>
        <translation>The differences lie outside the tables.</translation>
    </message>
    <message>
        <source>Restore register from backup</source>
        <translation>Restore register from backup</translation>
    </message>
    <message>
        <source>The register&apos;s memory will be replaced with the backup %s.
Do you want to continue?</source>
        <translation>The register&apos;s memory will be replaced with the backup %s.
Do you want to continue?</translation>
    </message>
    <message>
        <source>The document %s holds no image of a register&apos;s memory: it cannot be restored.</source>
        <translation>The document %s holds no image of a register&apos;s memory: it cannot be restored.</translation>
    </message>
    <message>
        <source>The register was restored from the backup.</source>
        <translation>The register was restored from the backup.</translation>
    </message>
    <message>
        <source>The backup %s is of a register of %s; this document talks to a register of %s.</source>
        <translation>The backup %s is of a register of %s; this document talks to a register of %s.</translation>
    </message>
    <message>
        <source>The register&apos;s memory may be partly written: restore it again from the backup %s.</source>
        <translation>The register&apos;s memory may be partly written: restore it again from the backup %s.</translation>
    </message>
    <message>
        <source>backup and send</source>
        <translation>backup and send</translation>
    </message>
    <message>
        <source>backup, send and verification</source>
        <translation>backup, send and verification</translation>
    </message>
    <message>
        <source>send and verification</source>
        <translation>send and verification</translation>
    </message>
    <message>
        <source>The register already holds this image byte for byte: nothing was written.</source>
        <translation>The register already holds this image byte for byte: nothing was written.</translation>
    </message>
    <message>
        <source>Blocks to write: %d of %d (%s).</source>
        <translation>Blocks to write: %d of %d (%s).</translation>
    </message>
    <message>
        <source>The send stopped at block %d; blocks written before it: %s.</source>
        <translation>The send stopped at block %d; blocks written before it: %s.</translation>
    </message>
</context>
<context>
    <name>SendPreviewDialog</name>
    <message>
        <source>Table, record and field</source>
        <translation>Table, record and field</translation>
    </message>
    <message>
        <source>In the register</source>
        <translation>In the register</translation>
    </message>
    <message>
        <source>After the send</source>
        <translation>After the send</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>(the table)</source>
        <translation>(the table)</translation>
    </message>
    <message>
        <source>present</source>
        <translation>present</translation>
    </message>
    <message>
        <source>absent</source>
        <translation>absent</translation>
    </message>
    <message>
        <source>records</source>
        <translation>records</translation>
    </message>
</context>
<context>
    <name>SerialStrings</name>
    <message>
        <source>Serial port %s does not exist.</source>
        <translation>Serial port %s does not exist.</translation>
    </message>
    <message>
        <source>Serial port %s is in use by another program.</source>
        <translation>Serial port %s is in use by another program.</translation>
    </message>
    <message>
        <source>Serial port %s cannot be opened: %s.</source>
        <translation>Serial port %s cannot be opened: %s.</translation>
    </message>
    <message>
        <source>Serial port %s has no device behind it.</source>
        <translation>Serial port %s has no device behind it.</translation>
    </message>
    <message>
        <source>%s is not a serial port.</source>
        <translation>%s is not a serial port.</translation>
    </message>
    <message>
        <source>No permission to open serial port %s (the user may need to join the port&apos;s group, often &quot;dialout&quot;).</source>
        <translation>No permission to open serial port %s (the user may need to join the port&apos;s group, often &quot;dialout&quot;).</translation>
    </message>
    <message>
        <source>No permission to open serial port %s: %s is kept for the administrator (group &quot;root&quot;, mode %s). Ask the administrator to give it to a group of users, such as &quot;dialout&quot;.</source>
        <translation>No permission to open serial port %s: %s is kept for the administrator (group &quot;root&quot;, mode %s). Ask the administrator to give it to a group of users, such as &quot;dialout&quot;.</translation>
    </message>
    <message>
        <source>No permission to open serial port %s: %s does not let its group &quot;%s&quot; read and write it (mode %s). Ask the administrator to allow it.</source>
        <translation>No permission to open serial port %s: %s does not let its group &quot;%s&quot; read and write it (mode %s). Ask the administrator to allow it.</translation>
    </message>
    <message>
        <source>No permission to open serial port %s: user &quot;%s&quot; is in the group &quot;%s&quot; of %s, and the system still refuses it. Ask the administrator.</source>
        <translation>No permission to open serial port %s: user &quot;%s&quot; is in the group &quot;%s&quot; of %s, and the system still refuses it. Ask the administrator.</translation>
    </message>
    <message>
        <source>No permission to open serial port %s: user &quot;%s&quot; has joined the group &quot;%s&quot; of %s, but this session started before. Log out and back in (or start the program from &quot;newgrp %s&quot;).</source>
        <translation>No permission to open serial port %s: user &quot;%s&quot; has joined the group &quot;%s&quot; of %s, but this session started before. Log out and back in (or start the program from &quot;newgrp %s&quot;).</translation>
    </message>
    <message>
        <source>No permission to open serial port %s: %s belongs to the group &quot;%s&quot;, and user &quot;%s&quot; is not in it. Join it with &quot;sudo usermod -aG %s %s&quot;, then log out and back in.</source>
        <translation>No permission to open serial port %s: %s belongs to the group &quot;%s&quot;, and user &quot;%s&quot; is not in it. Join it with &quot;sudo usermod -aG %s %s&quot;, then log out and back in.</translation>
    </message>
</context>
<context>
    <name>TableFileCommands</name>
    <message>
        <source>Export table</source>
        <translation>Export table</translation>
    </message>
    <message>
        <source>Exported %1 to %2</source>
        <translation>Exported %1 to %2</translation>
    </message>
    <message>
        <source>Import table</source>
        <translation>Import table</translation>
    </message>
    <message>
        <source>Imported %1 %2 into %3 (%4 changed) from %5</source>
        <translation>Imported %1 %2 into %3 (%4 changed) from %5</translation>
    </message>
    <message>
        <source>Nothing was imported: 1 problem.</source>
        <translation>Nothing was imported: 1 problem.</translation>
    </message>
    <message>
        <source>Nothing was imported: %1 problems.</source>
        <translation>Nothing was imported: %1 problems.</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... and %1 more.</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>Import %1</translation>
    </message>
</context>
<context>
    <name>TableGrid</name>
    <message>
        <source>Text in any column</source>
        <translation>Text in any column</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 records</translation>
    </message>
    <message>
        <source>%1 of %2 records</source>
        <translation>%1 of %2 records</translation>
    </message>
</context>
<context>
    <name>TableGridModel</name>
    <message>
        <source>Edit %1, %2</source>
        <translation>Edit %1, %2</translation>
    </message>
    <message>
        <source>the register is being read or written</source>
        <translation>the register is being read or written</translation>
    </message>
    <message>
        <source>outside the table</source>
        <translation>outside the table</translation>
    </message>
    <message>
        <source>a record keeps its number</source>
        <translation>a record keeps its number</translation>
    </message>
    <message>
        <source>
... and %1 more.</source>
        <translation>
... and %1 more.</translation>
    </message>
    <message>
        <source>%1: the table refused 1 cell.</source>
        <translation>%1: the table refused 1 cell.</translation>
    </message>
    <message>
        <source>%1: the table refused %2 cells.</source>
        <translation>%1: the table refused %2 cells.</translation>
    </message>
</context>
<context>
    <name>TableGridView</name>
    <message>
        <source>Nothing was pasted: a block of %1 x %2 cells does not fit from %3, %4, where the grid has %5 x %6 cells left.</source>
        <translation>Nothing was pasted: a block of %1 x %2 cells does not fit from %3, %4, where the grid has %5 x %6 cells left.</translation>
    </message>
    <message>
        <source>Paste %1 cells</source>
        <translation>Paste %1 cells</translation>
    </message>
    <message>
        <source>Nothing was pasted</source>
        <translation>Nothing was pasted</translation>
    </message>
    <message>
        <source>Clear %1 cells</source>
        <translation>Clear %1 cells</translation>
    </message>
    <message>
        <source>Nothing was cleared</source>
        <translation>Nothing was cleared</translation>
    </message>
</context>
<context>
    <name>TillmateView</name>
    <message>
        <source>Register console</source>
        <translation>Register console</translation>
    </message>
    <message>
        <source>Load Nvram from Kx400</source>
        <translation>Load NVram from Kx400</translation>
    </message>
    <message>
        <source>Send Nvram to Kx400</source>
        <translation>Send NVram to Kx400</translation>
    </message>
    <message>
        <source>Stop Load/Send</source>
        <translation>Stop Load/Send</translation>
    </message>
    <message>
        <source>Upgrade Kx400</source>
        <translation>Upgrade Kx400</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>Enable/Disable</translation>
    </message>
    <message>
        <source>Autoset baud rate 38400 bps</source>
        <translation>Set 38400 bps automatically</translation>
    </message>
    <message>
        <source>Backup before send</source>
        <translation>Backup before send</translation>
    </message>
    <message>
        <source>Verify after send</source>
        <translation>Verify after send</translation>
    </message>
    <message>
        <source>Verify all memory</source>
        <translation>Verify all memory</translation>
    </message>
    <message>
        <source>Read the register&apos;s whole memory back after a send, not only the blocks written</source>
        <translation>Read the register&apos;s whole memory back after a send, not only the blocks written</translation>
    </message>
    <message>
        <source>Safe send</source>
        <translation>Safe send</translation>
    </message>
    <message>
        <source>No time read</source>
        <translation>No time read</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Data and time for Kx400</source>
        <translation>Date and time of Kx400</translation>
    </message>
    <message>
        <source>Comunication port not init.</source>
        <translation>Communication port not initialised.</translation>
    </message>
    <message>
        <source>Comunication selected port</source>
        <translation>Selected communication port</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>Nationality</translation>
    </message>
    <message>
        <source>Active Thread...</source>
        <translation>Active thread...</translation>
    </message>
    <message>
        <source>Bank transfert</source>
        <translation>Block transfer</translation>
    </message>
    <message>
        <source>Thread data flus</source>
        <translation>Thread data flow</translation>
    </message>
    <message>
        <source>Load Nvr from Kx400</source>
        <translation>Loading NVR from Kx400</translation>
    </message>
    <message>
        <source>Send Nvr to Kx400</source>
        <translation>Sending NVR to Kx400</translation>
    </message>
    <message>
        <source>Kx400 upgrade firmware</source>
        <translation>Kx400 upgrade firmware</translation>
    </message>
    <message>
        <source>No active thread...</source>
        <translation>No active thread...</translation>
    </message>
    <message>
        <source>Show the register console</source>
        <translation>Show the register console</translation>
    </message>
    <message>
        <source>Fold the register console away</source>
        <translation>Fold the register console away</translation>
    </message>
</context>
<context>
    <name>TillmateViewGrid</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>One record at a time on the pages</source>
        <translation>One record at a time on the pages</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>The record tables as grids (Ctrl+G)</source>
        <translation>The record tables as grids (Ctrl+G)</translation>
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
        <translation>Impossible to synchronize the CTS signal. Power down the Kx400 and try again.</translation>
    </message>
    <message>
        <source>Data and time are succesfully initialized.</source>
        <translation>Date and time successfully set.</translation>
    </message>
    <message>
        <source>Set Data/Time</source>
        <translation>Set Date/Time</translation>
    </message>
    <message>
        <source>General error on CTS data signal. Data transfert process aborted.</source>
        <translation>General error on CTS data signal. Data transfer process aborted.</translation>
    </message>
    <message>
        <source>It is impossible to comunicate with the Kx400 device from this document nationality version.\The document nationality version and the Kx400 nationality version must be equal.</source>
        <translation>This document&apos;s national version cannot communicate with the Kx400.\The document&apos;s national version and the Kx400&apos;s national version must be the same.</translation>
    </message>
    <message>
        <source>Error on GSI detection phase.
The device value returned %d is different from configuration file value %d.</source>
        <translation>Error on GSI detection phase.
The device value returned %d is different from configuration file value %d.</translation>
    </message>
    <message>
        <source>Load data from Kx400</source>
        <translation>Load data from Kx400</translation>
    </message>
    <message>
        <source>Load NVRam operation is will to begin. Do you want to continue?</source>
        <translation>Loading the NVRam is about to begin. Do you want to continue?</translation>
    </message>
    <message>
        <source>Error on read the number of total addres into Kx400.</source>
        <translation>Error reading the total number of addresses in the Kx400.</translation>
    </message>
    <message>
        <source>Command for load address from Kx400 aborted!</source>
        <translation>Command for load address from Kx400 aborted!</translation>
    </message>
    <message>
        <source>It is not possible to allocate the necessary Pc ram memory space for load data from Kx400.</source>
        <translation>It is not possible to allocate the necessary Pc ram memory space for load data from Kx400.</translation>
    </message>
    <message>
        <source>Memory allocated too many small for data read from KX400.
Operation aborted.</source>
        <translation>The memory allocated is too small for the data read from the Kx400.
Operation aborted.</translation>
    </message>
    <message>
        <source>Data line not ready. CTS status error.</source>
        <translation>Data line not ready. CTS status error.</translation>
    </message>
    <message>
        <source>Checksum error. Operation abort!</source>
        <translation>Checksum error. Operation aborted!</translation>
    </message>
    <message>
        <source>Stop load data process</source>
        <translation>Stop load data process</translation>
    </message>
    <message>
        <source>Do you want to break the load data process from Kx400?</source>
        <translation>Do you want to break the loading of data from the Kx400?</translation>
    </message>
    <message>
        <source>An error was occurred during the load data process.
The operation aborted.</source>
        <translation>An error occurred while loading the data.
The operation was aborted.</translation>
    </message>
    <message>
        <source>Load data from Kx400 succesfully completed.</source>
        <translation>Load data from Kx400 successfully completed.</translation>
    </message>
    <message>
        <source>The data read from the Kx400 do not make a valid document (its address index does not suit them). The document was not changed.</source>
        <translation>The data read from the Kx400 do not make a valid document (its address index does not suit them). The document was not changed.</translation>
    </message>
    <message>
        <source>Send data to Kx400</source>
        <translation>Send data to Kx400</translation>
    </message>
    <message>
        <source>Send NVram operation is will to begin.
This operation will move the data present into document inside to your Kx400 device.
Every data present into Kx400 will be replaced with the data document.
Do you want to continue?</source>
        <translation>Sending the NVram is about to begin.
This operation moves the document&apos;s data into your Kx400 device.
All data in the Kx400 will be replaced with the document&apos;s data.
Do you want to continue?</translation>
    </message>
    <message>
        <source>Error on setting the baud rate at 38400 bps, the process abort!
Tray again. Disable the autoset baud rate detection.</source>
        <translation>Error setting the baud rate to 38400 bps, the process was aborted!
Try again with the automatic baud rate setting disabled.</translation>
    </message>
    <message>
        <source>Stop send data process</source>
        <translation>Stop send data process</translation>
    </message>
    <message>
        <source>You can break the send data process from Kx400. If You break this operation remember that You must complete the send data process before to use the Kx400. If the send data process is non complete and Yuo use your device, it is possible that: every Kx400 data can be loss.
 Do you want to break the send data process from Kx400?</source>
        <translation>You can break the sending of data to the Kx400. If you break it, remember that you must complete a send before you use the Kx400. If the send is not complete and you use your device, all the Kx400&apos;s data may be lost.
 Do you want to break the sending of data to the Kx400?</translation>
    </message>
    <message>
        <source>Error on comunication port. This device not return at 9600 baud.
Operation abort!</source>
        <translation>Communication port error. The device did not return to 9600 baud.
Operation aborted!</translation>
    </message>
    <message>
        <source>An error was occurred during the send data process.
The operation aborted.</source>
        <translation>An error occurred while sending the data.
The operation was aborted.</translation>
    </message>
    <message>
        <source>Send data from Kx400 succesfully completed.</source>
        <translation>Send data to Kx400 successfully completed.</translation>
    </message>
    <message>
        <source>Kx400 Baud rate is: %d, but  Comunication Pc port baud rate is: %d! Comunication process aborted</source>
        <translation>The Kx400&apos;s baud rate is %d, but the PC port&apos;s baud rate is %d! Communication aborted</translation>
    </message>
    <message>
        <source>The your Kx400 firmware is very old.
Plese upgrade your device with a new firmware version.</source>
        <translation>Your Kx400 firmware is very old.
Please upgrade your device with a new firmware version.</translation>
    </message>
    <message>
        <source>The Kx400 firmware is too many new for this program release.
This program could not be enabled to menage right the Kx400 data.
Do you want to continue anyhow?</source>
        <translation>The Kx400 firmware is too new for this release of the program.
This program may not handle the Kx400&apos;s data correctly.
Do you want to continue anyway?</translation>
    </message>
    <message>
        <source>The Kx400 data are not manage by this software version.
This firmware version is not manage by this program version.
Thi operation is not possible!</source>
        <translation>The Kx400&apos;s data are not handled by this software version.
This firmware version is not handled by this program version.
This operation is not possible!</translation>
    </message>
    <message>
        <source>The release value get from the (%s) printer are not valid.
Veryfy if there are the general comunications problems.</source>
        <translation>The release value read from the (%s) printer is not valid.
Check for communication problems.</translation>
    </message>
    <message>
        <source>Thr document data is not compatible with the Kx400 firmware release.
The operation aborted!</source>
        <translation>The document&apos;s data are not compatible with the Kx400 firmware release.
The operation was aborted!</translation>
    </message>
    <message>
        <source>Upgrade Kx400</source>
        <translation>Upgrade Kx400</translation>
    </message>
    <message>
        <source>The upgrade process is stopped by user.</source>
        <translation>The upgrade process is stopped by user.</translation>
    </message>
    <message>
        <source>The release value: %s returned by the device is not a valid format value. The device is bad or You have a problem on the serial comunication port.</source>
        <translation>The release value %s returned by the device is not in a valid format. The device is faulty or there is a problem on the serial communication port.</translation>
    </message>
    <message>
        <source>You are still to upgrade your device witch an old firmware version (%s). The current release version of firmware is: %s. Do you want to continue this operation?</source>
        <translation>You are about to upgrade your device with an old firmware version (%s). The current firmware release is: %s. Do you want to continue?</translation>
    </message>
    <message>
        <source>The upgrade operation will reset every data into non volatile ram. Before the upgrade operation print out the differrend invoice (if this option is enable).
 Also print out the day report.
If it is necessary get a backup of data into your device.</source>
        <translation>The upgrade resets all data in the non-volatile RAM. Before the upgrade, print the deferred invoices (if this option is enabled).
 Also print the day report.
If necessary, make a backup of the data in your device.</translation>
    </message>
    <message>
        <source>File: %s for upgrade operation not open. Verify if this file is in use by another process.</source>
        <translation>Upgrade file %s not opened. Check whether another process is using it.</translation>
    </message>
    <message>
        <source>Is not possible to load the %d esim upgrade bank flash into Pc memory. Dinamic allocation process failed.</source>
        <translation>Flash bank %d of the upgrade cannot be loaded into the PC&apos;s memory. Dynamic allocation failed.</translation>
    </message>
    <message>
        <source>Not all file: %s for upgrade firmware is load into Pc ram. Operation aborted!</source>
        <translation>The firmware upgrade file %s was not loaded completely into the PC&apos;s memory. Operation aborted!</translation>
    </message>
    <message>
        <source>Not all file %s is load on Pc Ram. Load %d byte instead %d.</source>
        <translation>File %s was not loaded completely into the PC&apos;s memory. Loaded %d bytes instead of %d.</translation>
    </message>
    <message>
        <source>Decoded operation failed. Operation aborted!</source>
        <translation>Decoding failed. Operation aborted!</translation>
    </message>
    <message>
        <source>You have ended the upgrade operation. Remember that: reset your KX400 (tour-off and tour-on the device).</source>
        <translation>The upgrade has ended. Remember to reset your Kx400 (turn the device off and on).</translation>
    </message>
    <message>
        <source>Error checksum. Operation aborted!</source>
        <translation>Error checksum. Operation aborted!</translation>
    </message>
    <message>
        <source>Bank not delet or not programmed. Operation Aborted!</source>
        <translation>Bank not erased or not programmed. Operation aborted!</translation>
    </message>
    <message>
        <source>Default case. Generic comunication problem. Operation aborted!</source>
        <translation>Unexpected case. General communication problem. Operation aborted!</translation>
    </message>
    <message>
        <source>Upgrade operation succesfully completed.</source>
        <translation>Upgrade operation successfully completed.</translation>
    </message>
    <message>
        <source>Upgrade operation not succesfully completed.</source>
        <translation>Upgrade not completed.</translation>
    </message>
    <message>
        <source>The %d bank flash was programmed but the Kx400 does not answer any more.
Reset your KX400 (tour-off and tour-on the device) and upgrade it again.</source>
        <translation>Flash bank %d was programmed but the Kx400 no longer answers.
Reset your Kx400 (turn the device off and on) and upgrade it again.</translation>
    </message>
    <message>
        <source>The transfer was not completed.</source>
        <translation>The transfer was not completed.</translation>
    </message>
    <message>
        <source>Nothing was loaded and the document was not changed. Connect the Kx400 again and load again.</source>
        <translation>Nothing was loaded and the document was not changed. Connect the Kx400 again and load again.</translation>
    </message>
    <message>
        <source>The register&apos;s memory may be partly written; send again.</source>
        <translation>The register&apos;s memory may be partly written; send again.</translation>
    </message>
    <message>
        <source>The register&apos;s firmware may be partly written: reset your KX400 (tour-off and tour-on the device) and upgrade it again.</source>
        <translation>The register&apos;s firmware may be partly written: reset your Kx400 (turn the device off and on) and upgrade it again.</translation>
    </message>
    <message>
        <source>The register&apos;s clock was not read or set.</source>
        <translation>The register&apos;s clock was not read or set.</translation>
    </message>
    <message>
        <source>The Kx400 clock reads %s after it was set to %s.
The clock was not set.</source>
        <translation>The Kx400 clock reads %s after it was set to %s.
The clock was not set.</translation>
    </message>
    <message>
        <source>The Kx400 clock now reads %s.</source>
        <translation>The Kx400 clock now reads %s.</translation>
    </message>
    <message>
        <source>about %ld seconds at %lu baud</source>
        <translation>about %ld seconds at %lu baud</translation>
    </message>
    <message>
        <source>about %ld minute at %lu baud</source>
        <translation>about %ld minute at %lu baud</translation>
    </message>
    <message>
        <source>about %ld minutes at %lu baud</source>
        <translation>about %ld minutes at %lu baud</translation>
    </message>
    <message>
        <source>Expected duration: %s.</source>
        <translation>Expected duration: %s.</translation>
    </message>
    <message>
        <source>Expected duration: %s (%s).</source>
        <translation>Expected duration: %s (%s).</translation>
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
        <translation>Usage: tillmate [OPTIONS] [FILE.kxn]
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
</translation>
    </message>
</context>
</TS>
