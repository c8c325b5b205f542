<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About...</source>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <source>Programming tool for the Velmar Kx400 fiscal cash register.
Loads, edits, saves and sends the register&apos;s programming over RS-232.
Velmar</source>
        <translation>Programma per la programmazione del registratore di cassa fiscale Velmar Kx400.
Carica, modifica, salva e invia la programmazione della cassa tramite RS-232.
Velmar</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
</context>
<context>
    <name>CDoubleWidthEdit</name>
    <message>
        <source>At most %1 characters, and a double-width character takes two: the line is full.</source>
        <translation>Al massimo %1 caratteri, e un carattere a doppia larghezza ne occupa due: la riga è piena.</translation>
    </message>
    <message>
        <source>Nothing can be typed or erased right after a double-width mark &apos;~&apos;.</source>
        <translation>Subito dopo un segno di doppia larghezza &apos;~&apos; non si può scrivere né cancellare.</translation>
    </message>
</context>
<context>
    <name>CFilterEdit</name>
    <message>
        <source>This field takes no typing.</source>
        <translation>In questo campo non si può scrivere.</translation>
    </message>
    <message>
        <source>The register cannot print &quot;%1&quot;: it was left out.</source>
        <translation>La cassa non può stampare &quot;%1&quot;: è stato tralasciato.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not allowed here.</source>
        <translation>&quot;%1&quot; non è ammesso qui.</translation>
    </message>
    <message>
        <source>Press the key once for each character.</source>
        <translation>Premere il tasto una volta per ogni carattere.</translation>
    </message>
    <message>
        <source>At most %1 characters: the field is full.</source>
        <translation>Al massimo %1 caratteri: il campo è pieno.</translation>
    </message>
    <message>
        <source>Not pasted: &quot;%1&quot;.</source>
        <translation>Non incollato: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Up and Down step whole numbers from %1 to %2.</source>
        <translation>Su e Giù scorrono i numeri interi da %1 a %2.</translation>
    </message>
</context>
<context>
    <name>CNumberEdit</name>
    <message>
        <source>This number has no decimals.</source>
        <translation>Questo numero non ha decimali.</translation>
    </message>
    <message>
        <source>Only digits, &apos;+&apos; and &apos;-&apos; go here.</source>
        <translation>Qui vanno solo cifre, &apos;+&apos; e &apos;-&apos;.</translation>
    </message>
    <message>
        <source>The number already has its decimal separator.</source>
        <translation>Il numero ha già il separatore decimale.</translation>
    </message>
    <message>
        <source>At most 1 decimal: the number is complete.</source>
        <translation>Al massimo 1 decimale: il numero è completo.</translation>
    </message>
    <message>
        <source>At most %1 decimals: the number is complete.</source>
        <translation>Al massimo %1 decimali: il numero è completo.</translation>
    </message>
    <message>
        <source>Only digits, &apos;+&apos;, &apos;-&apos; and one &apos;.&apos; or &apos;,&apos; go here.</source>
        <translation>Qui vanno solo cifre, &apos;+&apos;, &apos;-&apos; e un solo &apos;.&apos; o &apos;,&apos;.</translation>
    </message>
</context>
<context>
    <name>ClipboardCommands</name>
    <message>
        <source>Paste document</source>
        <translation>Incolla documento</translation>
    </message>
    <message>
        <source>Paste sheet</source>
        <translation>Incolla scheda</translation>
    </message>
</context>
<context>
    <name>ClipboardStrings</name>
    <message>
        <source>Source data type not valid for this operation.</source>
        <translation>Il tipo dei dati di origine non è valido per questa operazione.</translation>
    </message>
    <message>
        <source>Data destination no valid. Copy operation not possible.</source>
        <translation>Destinazione dei dati non valida. Copia non possibile.</translation>
    </message>
    <message>
        <source>Past operation is possible only between document with same nationality!
Operation not possible!</source>
        <translation>Si può incollare solo tra documenti della stessa nazionalità!
Operazione non possibile!</translation>
    </message>
    <message>
        <source>It is not possible to copy data from a document version most recently to a document version minus recently.</source>
        <translation>Non è possibile copiare i dati da una versione di documento più recente a una meno recente.</translation>
    </message>
    <message>
        <source>The Nvr stored into origin document is not compatible with the Nvr of destination document.
It will not transfert.
If you have a recording invoice option enable, the recording invoice buffer will be save.</source>
        <translation>La NVR del documento di origine non è compatibile con la NVR del documento di destinazione.
Non verrà trasferita.
Se l&apos;opzione di registrazione fatture è attiva, il buffer di registrazione fatture verrà conservato.</translation>
    </message>
    <message>
        <source>The Nvr stored into origin document is not compatible with the Nvr of destination document.
It will not transfert.</source>
        <translation>La NVR del documento di origine non è compatibile con la NVR del documento di destinazione.
Non verrà trasferita.</translation>
    </message>
    <message>
        <source>Verify if the change euro value is correctly pasted.</source>
        <translation>Verificare che il valore del cambio euro sia stato incollato correttamente.</translation>
    </message>
    <message>
        <source>The data on the clipboard cannot be pasted: %s.
The document is left as it was.</source>
        <translation>I dati negli appunti non possono essere incollati: %s.
Il documento resta com&apos;era.</translation>
    </message>
    <message>
        <source>Conventions can be pasted only between documents of the same version!
Operation not possible!</source>
        <translation>Le convenzioni si possono incollare solo tra documenti della stessa versione!
Operazione non possibile!</translation>
    </message>
    <message>
        <source>the clipboard no longer holds the data of the last copy</source>
        <translation>gli appunti non contengono più i dati dell&apos;ultima copia</translation>
    </message>
    <message>
        <source>Paste the whole document from the clipboard into this document?
It replaces every table, the options, the receipt heading and the Nvr image of this document; its cover stays as it is.
Yes pastes, No leaves the document as it is.</source>
        <translation>Incollare l&apos;intero documento dagli appunti in questo documento?
Sostituisce tutte le tabelle, le opzioni, l&apos;intestazione scontrino e l&apos;immagine NVR di questo documento; la copertina resta com&apos;è.
Sì incolla, No lascia il documento com&apos;è.</translation>
    </message>
    <message>
        <source>The clipboard holds the table of the &quot;%s&quot; page, and another page is on show.
Paste it into the &quot;%s&quot; page of this document?</source>
        <translation>Gli appunti contengono la tabella della pagina &quot;%s&quot;, ed è visualizzata un&apos;altra pagina.
Incollarla nella pagina &quot;%s&quot; di questo documento?</translation>
    </message>
    <message>
        <source>The clipboard holds the table of the &quot;%s&quot; page, which this document does not have.
Nothing was pasted.</source>
        <translation>Gli appunti contengono la tabella della pagina &quot;%s&quot;, che questo documento non ha.
Nulla è stato incollato.</translation>
    </message>
</context>
<context>
    <name>ColumnTitles</name>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Departements</source>
        <translation>Reparti</translation>
    </message>
    <message>
        <source>Description 1</source>
        <translation>Descrizione 1</translation>
    </message>
    <message>
        <source>Description 2</source>
        <translation>Descrizione 2</translation>
    </message>
    <message>
        <source>Price 1</source>
        <translation>Prezzo 1</translation>
    </message>
    <message>
        <source>Price 2</source>
        <translation>Prezzo 2</translation>
    </message>
    <message>
        <source>Max amount</source>
        <translation>Importo massimo</translation>
    </message>
    <message>
        <source>VAT 1</source>
        <translation>IVA 1</translation>
    </message>
    <message>
        <source>VAT 2</source>
        <translation>IVA 2</translation>
    </message>
    <message>
        <source>Single beat</source>
        <translation>Battuta singola</translation>
    </message>
    <message>
        <source>Plu</source>
        <translation>PLU</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prezzo</translation>
    </message>
    <message>
        <source>Depart Number</source>
        <translation>Numero reparto</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Company head</source>
        <translation>Ragione sociale</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>C.F./P.VAT</source>
        <translation>C.F./P.IVA</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>VAT Code</source>
        <translation>Codice IVA</translation>
    </message>
    <message>
        <source>Society</source>
        <translation>Società</translation>
    </message>
    <message>
        <source>Society head</source>
        <translation>Ragione sociale</translation>
    </message>
    <message>
        <source>Unconditional discound [%]</source>
        <translation>Sconto incondizionato [%]</translation>
    </message>
    <message>
        <source>Convention</source>
        <translation>Convenzione</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>VAT Rate</source>
        <translation>Aliquota IVA</translation>
    </message>
    <message>
        <source>Rate [%]</source>
        <translation>Aliquota [%]</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modificatore</translation>
    </message>
    <message>
        <source>Value [%]</source>
        <translation>Valore [%]</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operatore</translation>
    </message>
    <message>
        <source>Name and surname</source>
        <translation>Nome e cognome</translation>
    </message>
    <message>
        <source>Receipt heading</source>
        <translation>Intestazione scontrino</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messaggi</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Caratteri</translation>
    </message>
</context>
<context>
    <name>ConvStrings</name>
    <message>
        <source>Error VlConv.dll</source>
        <translation>Errore VlConv.dll</translation>
    </message>
    <message>
        <source>Too many char into control.</source>
        <translation>Troppi caratteri nel campo.</translation>
    </message>
    <message>
        <source>The last char insert is not valid.</source>
        <translation>L&apos;ultimo carattere inserito non è valido.</translation>
    </message>
    <message>
        <source>Erro on the CF or PI code inserted.</source>
        <translation>Errore nel codice fiscale o nella partita IVA inseriti.</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Attenzione!</translation>
    </message>
    <message>
        <source>
Imposibile trovare parola chiave:</source>
        <translation>
Impossibile trovare la parola chiave:</translation>
    </message>
    <message>
        <source> verificare integrità file di configurazione: </source>
        <translation> verificare l&apos;integrità del file di configurazione: </translation>
    </message>
    <message>
        <source>
Dati errati in file di configurazione: %s. Non trovato parola chiave %s. Impossibile caricare dati di configurazione stampante.</source>
        <translation>
Dati errati nel file di configurazione: %s. Parola chiave %s non trovata. Impossibile caricare i dati di configurazione della stampante.</translation>
    </message>
    <message>
        <source>Errore dati in file di configurazione</source>
        <translation>Errore nei dati del file di configurazione</translation>
    </message>
    <message>
        <source>
File di configurazione: %s non aperto. Impossibile caricare dati di configurazione stampante.</source>
        <translation>
File di configurazione: %s non aperto. Impossibile caricare i dati di configurazione della stampante.</translation>
    </message>
    <message>
        <source>
File di debug per CfgFilesApp: %s non aperto. Impossibile caricare dati di configurazione stampante.</source>
        <translation>
File di debug per CfgFilesApp: %s non aperto. Impossibile caricare i dati di configurazione della stampante.</translation>
    </message>
    <message>
        <source>Errore apertura file di debug</source>
        <translation>Errore di apertura del file di debug</translation>
    </message>
    <message>
        <source>VlConv</source>
        <translation>VlConv</translation>
    </message>
    <message>
        <source>Configuration file %s not open.</source>
        <translation>File di configurazione %s non aperto.</translation>
    </message>
    <message>
        <source>Configuration file %s has no valid data.</source>
        <translation>Il file di configurazione %s non contiene dati validi.</translation>
    </message>
    <message>
        <source>Debug file %s not open.</source>
        <translation>File di debug %s non aperto.</translation>
    </message>
    <message>
        <source>Bad size for command %s.  Verify integrity of configuration file %s.</source>
        <translation>Dimensione errata per il comando %s. Verificare l&apos;integrità del file di configurazione %s.</translation>
    </message>
    <message>
        <source>Impossible to load option %s. Verify integrity of configuration file %s.</source>
        <translation>Impossibile caricare l&apos;opzione %s. Verificare l&apos;integrità del file di configurazione %s.</translation>
    </message>
    <message>
        <source>Impossible to load key word %s. Verify integrity of configuration file %s.</source>
        <translation>Impossibile caricare la parola chiave %s. Verificare l&apos;integrità del file di configurazione %s.</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DialogCurrency</name>
    <message>
        <source>Currency settings</source>
        <translation>Impostazioni valuta</translation>
    </message>
    <message>
        <source>Currency type</source>
        <translation>Tipo di valuta</translation>
    </message>
    <message>
        <source>National currency</source>
        <translation>Valuta nazionale</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>Integer/Decimal currency tipe</source>
        <translation>Valuta intera/decimale</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Decimale</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Intera</translation>
    </message>
    <message>
        <source>Set the right currency value.</source>
        <translation>Impostare il valore corretto della valuta.</translation>
    </message>
</context>
<context>
    <name>DialogInitDevice</name>
    <message>
        <source>Set the device comunication port.</source>
        <translation>Impostare la porta di comunicazione del dispositivo.</translation>
    </message>
    <message>
        <source>Remember to</source>
        <translation>Ricordarsi di</translation>
    </message>
    <message>
        <source>1) Tour On the device.</source>
        <translation>1) Accendere il dispositivo.</translation>
    </message>
    <message>
        <source>2) Set the device comunication port option on serial pc port.</source>
        <translation>2) Impostare l&apos;opzione porta di comunicazione del dispositivo su porta seriale PC.</translation>
    </message>
    <message>
        <source>Do not show this message again.</source>
        <translation>Non mostrare più questo messaggio.</translation>
    </message>
</context>
<context>
    <name>DialogNationality</name>
    <message>
        <source>Select the Kx400 nationality version</source>
        <translation>Selezionare la versione nazionale del Kx400</translation>
    </message>
    <message>
        <source>Nationality model</source>
        <translation>Modello nazionale</translation>
    </message>
    <message>
        <source>Nationality Selected</source>
        <translation>Nazionalità selezionata</translation>
    </message>
</context>
<context>
    <name>DialogNetworkPort</name>
    <message>
        <source>Type the address of the serial server, such as rfc2217://shop7.example:2000 or tcp://10.0.0.5:4001.</source>
        <translation>Scrivere l&apos;indirizzo del server seriale, ad esempio rfc2217://shop7.example:2000 o tcp://10.0.0.5:4001.</translation>
    </message>
    <message>
        <source> is no network address: write rfc2217://HOST:PORT or tcp://HOST:PORT.</source>
        <translation> non è un indirizzo di rete: scrivere rfc2217://HOST:PORTA o tcp://HOST:PORTA.</translation>
    </message>
    <message>
        <source>Network port</source>
        <translation>Porta di rete</translation>
    </message>
    <message>
        <source>&amp;Address of the serial server:</source>
        <translation>&amp;Indirizzo del server seriale:</translation>
    </message>
    <message>
        <source>rfc2217://HOST:PORT for ser2net or a device server that sets the line;
tcp://HOST:PORT for a raw server at its own speed (add ?baud=N).
Add ?cts=off for a server that reports no CTS.</source>
        <translation>rfc2217://HOST:PORTA per ser2net o un device server che imposta la linea;
tcp://HOST:PORTA per un server grezzo alla sua velocità (aggiungere ?baud=N).
Aggiungere ?cts=off per un server che non segnala il CTS.</translation>
    </message>
</context>
<context>
    <name>DialogOverlapped</name>
    <message>
        <source>Overlapped data option</source>
        <translation>Opzione sovrapposizione dati</translation>
    </message>
    <message>
        <source>Check it if you want to overlapp the document data on the Kx400 data.
Not check it if you want display the Kx400 data.</source>
        <translation>Selezionare per sovrapporre i dati del documento ai dati del Kx400.
Non selezionare per visualizzare i dati del Kx400.</translation>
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
        <translation>Inserire la password</translation>
    </message>
</context>
<context>
    <name>DialogSelectUpgFl</name>
    <message>
        <source>Select file for upgrade operation</source>
        <translation>Selezionare il file di aggiornamento</translation>
    </message>
    <message>
        <source>Default file name</source>
        <translation>Nome file predefinito</translation>
    </message>
    <message>
        <source>Change file</source>
        <translation>Cambia file</translation>
    </message>
    <message>
        <source>Velmar Printers Upgrade Files (*.psw)</source>
        <translation>File di aggiornamento stampanti Velmar (*.psw)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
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
        <translation>Nessuna porta di comunicazione rilevata nel sistema.
Verificare che le porte siano impostate correttamente.</translation>
    </message>
</context>
<context>
    <name>DialogTableChoice</name>
    <message>
        <source>Receipt heading</source>
        <translation>Intestazione scontrino</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messaggi</translation>
    </message>
    <message>
        <source>&amp;Table:</source>
        <translation>&amp;Tabella:</translation>
    </message>
    <message>
        <source>Comma (,)</source>
        <translation>Virgola (,)</translation>
    </message>
    <message>
        <source>Semicolon (;), as Italian, Spanish and French spreadsheets write it</source>
        <translation>Punto e virgola (;), come lo scrivono i fogli di calcolo italiani, spagnoli e francesi</translation>
    </message>
    <message>
        <source>Column &amp;titles beside the names</source>
        <translation>&amp;Titoli delle colonne accanto ai nomi</translation>
    </message>
    <message>
        <source>The header reads &quot;Depart Number (department)&quot;; an import reads it too</source>
        <translation>L&apos;intestazione riporta &quot;Depart Number (department)&quot;; anche un&apos;importazione la legge</translation>
    </message>
    <message>
        <source>CSV &amp;separator:</source>
        <translation>&amp;Separatore CSV:</translation>
    </message>
</context>
<context>
    <name>DialogThreadStatus</name>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
</context>
<context>
    <name>DiaologSelectComPort</name>
    <message>
        <source>Select the system comunication port</source>
        <translation>Porta di comunicazione del sistema</translation>
    </message>
    <message>
        <source>Avaible port</source>
        <translation>Porte disponibili</translation>
    </message>
    <message>
        <source>Selected port</source>
        <translation>Porta selezionata</translation>
    </message>
    <message>
        <source>The port to open: chosen above, or typed (a port no list shows, such as the /dev/pts path that kx400-sim prints, or a network address)</source>
        <translation>La porta da aprire: scelta sopra o scritta (una porta che nessun elenco mostra, come il percorso /dev/pts stampato da kx400-sim, o un indirizzo di rete)</translation>
    </message>
    <message>
        <source>&amp;Network port...</source>
        <translation>Porta di &amp;rete...</translation>
    </message>
    <message>
        <source>A serial server on the network (ser2net, a device server): rfc2217://HOST:PORT or tcp://HOST:PORT</source>
        <translation>Un server seriale in rete (ser2net, un device server): rfc2217://HOST:PORTA o tcp://HOST:PORTA</translation>
    </message>
    <message>
        <source>Choose a port from the list, or type its name.</source>
        <translation>Scegliere una porta dall&apos;elenco o scriverne il nome.</translation>
    </message>
    <message>
        <source>Simulated Kx400 register</source>
        <translation>Cassa Kx400 simulata</translation>
    </message>
    <message>
        <source>network port, used lately</source>
        <translation>porta di rete, usata di recente</translation>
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
        <translation>Indirizzo non trovato.</translation>
    </message>
    <message>
        <source>Debug file %s not open.</source>
        <translation>File di debug %s non aperto.</translation>
    </message>
    <message>
        <source>Memory allocation error! Impossible to create  invoice recording buffer. Close program (before store all data)!</source>
        <translation>Errore di allocazione della memoria! Impossibile creare il buffer di registrazione fatture. Chiudere il programma (dopo aver salvato tutti i dati)!</translation>
    </message>
    <message>
        <source>Invoice recording buffer is corrupted. This buffer is not copied into nvr of your Kx400.</source>
        <translation>Il buffer di registrazione fatture è danneggiato. Non viene copiato nella NVR del Kx400.</translation>
    </message>
    <message>
        <source>No free memory space for allocate data struct needed.
Document creation aborted!</source>
        <translation>Memoria insufficiente per le strutture dati necessarie.
Creazione del documento annullata!</translation>
    </message>
    <message>
        <source>Impossible to allocate the ram space for the address data struct.
Reboot your Pc and try again.</source>
        <translation>Impossibile allocare la memoria per la struttura degli indirizzi.
Riavviare il PC e riprovare.</translation>
    </message>
    <message>
        <source>It is not possible to allocate the necessary Pc ram memory space for load data from Kx400.</source>
        <translation>Non è possibile allocare nel PC la memoria necessaria per caricare i dati dal Kx400.</translation>
    </message>
    <message>
        <source>The Load/Save data process is in running mode. Is not possible to close the Document when every process is running.
First close it and after close the docoment.</source>
        <translation>Il caricamento/invio dei dati è in corso. Non è possibile chiudere il documento mentre un processo è attivo.
Terminare prima il processo, poi chiudere il documento.</translation>
    </message>
    <message>
        <source>NOT create succesfully file %s</source>
        <translation>File %s NON creato</translation>
    </message>
    <message>
        <source>%s NOT succesfully activated</source>
        <translation>%s NON attivato</translation>
    </message>
    <message>
        <source>File %s creato con successo</source>
        <translation>File %s creato con successo</translation>
    </message>
    <message>
        <source>Password errata</source>
        <translation>Password errata</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>The document file %s cannot be read: %s.
The document is not opened.</source>
        <translation>Il file del documento %s non può essere letto: %s.
Il documento non viene aperto.</translation>
    </message>
    <message>
        <source>The document file %s cannot be saved: %s.
The file on disk is left as it was.</source>
        <translation>Il file del documento %s non può essere salvato: %s.
Il file su disco resta com&apos;era.</translation>
    </message>
    <message>
        <source>The file %s cannot be imported: %s.
The document is left as it was.</source>
        <translation>Il file %s non può essere importato: %s.
Il documento resta com&apos;era.</translation>
    </message>
    <message>
        <source>The nationality &quot;%s&quot; is not known.
The nationalities are ITALY, ENGLISH, SWEDISH, ESPANA, PORTUGAL and FRANCE.</source>
        <translation>La nazionalità &quot;%s&quot; non è conosciuta.
Le nazionalità sono ITALY, ENGLISH, SWEDISH, ESPANA, PORTUGAL e FRANCE.</translation>
    </message>
    <message>
        <source>A *.kxd file can be imported only into a new ITALY document.</source>
        <translation>Un file *.kxd può essere importato solo in un nuovo documento ITALY.</translation>
    </message>
    <message>
        <source>No save</source>
        <translation>Non salvato</translation>
    </message>
    <message>
        <source>Note..</source>
        <translation>Nota..</translation>
    </message>
    <message>
        <source>the VAT rate %s %% is outside 0 to 100 %%</source>
        <translation>l&apos;aliquota IVA %s %% è fuori da 0 a 100 %%</translation>
    </message>
    <message>
        <source>the price %s is greater than maxAmount %s</source>
        <translation>il prezzo %s supera l&apos;importo massimo %s</translation>
    </message>
    <message>
        <source>a department with a price needs a description (description1)</source>
        <translation>un reparto con un prezzo deve avere una descrizione (descrizione 1)</translation>
    </message>
    <message>
        <source>a PLU with a price needs a description</source>
        <translation>un PLU con un prezzo deve avere una descrizione</translation>
    </message>
    <message>
        <source>department %lld is not one of the document&apos;s %d department (0 is none)</source>
        <translation>il reparto %lld non è un reparto del documento, che ne ha %d (0 è nessuno)</translation>
    </message>
    <message>
        <source>department %lld is not one of the document&apos;s %d departments (0 is none)</source>
        <translation>il reparto %lld non è tra i %d reparti del documento (0 è nessuno)</translation>
    </message>
</context>
<context>
    <name>DocumentReport</name>
    <message>
        <source>Kx400 programming - %1</source>
        <translation>Programmazione Kx400 - %1</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>Nazionalità</translation>
    </message>
    <message>
        <source>Data version</source>
        <translation>Versione dei dati</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>(not saved)</source>
        <translation>(non salvato)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creato</translation>
    </message>
    <message>
        <source>Last saved</source>
        <translation>Ultimo salvataggio</translation>
    </message>
    <message>
        <source>Register data</source>
        <translation>Dati della cassa</translation>
    </message>
    <message>
        <source>Loaded from the Kx400</source>
        <translation>Caricati dal Kx400</translation>
    </message>
    <message>
        <source>Not loaded</source>
        <translation>Non caricati</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>VAT rates</source>
        <translation>Aliquote IVA</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Aliquota</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Reparti</translation>
    </message>
    <message>
        <source>Description 1</source>
        <translation>Descrizione 1</translation>
    </message>
    <message>
        <source>Description 2</source>
        <translation>Descrizione 2</translation>
    </message>
    <message>
        <source>Price 1</source>
        <translation>Prezzo 1</translation>
    </message>
    <message>
        <source>Price 2</source>
        <translation>Prezzo 2</translation>
    </message>
    <message>
        <source>Max amount</source>
        <translation>Importo massimo</translation>
    </message>
    <message>
        <source>VAT 1</source>
        <translation>IVA 1</translation>
    </message>
    <message>
        <source>VAT 2</source>
        <translation>IVA 2</translation>
    </message>
    <message>
        <source>Single sale</source>
        <translation>Battuta singola</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prezzo</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Reparto</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>Operatori</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Clienti</translation>
    </message>
    <message>
        <source>Company head</source>
        <translation>Ragione sociale</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Fiscal code</source>
        <translation>Codice fiscale</translation>
    </message>
    <message>
        <source>VAT code</source>
        <translation>Partita IVA</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Societies</source>
        <translation>Società</translation>
    </message>
    <message>
        <source>Society head</source>
        <translation>Ragione sociale</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Sconto</translation>
    </message>
    <message>
        <source>Ticket day</source>
        <translation>Ticket giornaliero</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>IVA</translation>
    </message>
    <message>
        <source>Parcelling</source>
        <translation>Ripartizione</translation>
    </message>
    <message>
        <source>Conventions</source>
        <translation>Convenzioni</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Society</source>
        <translation>Società</translation>
    </message>
    <message>
        <source>Modifiers</source>
        <translation>Modificatori</translation>
    </message>
    <message>
        <source>Receipt heading</source>
        <translation>Intestazione scontrino</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Form sizes [mm]</source>
        <translation>Formato modulo [mm]</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Intestazione</translation>
    </message>
    <message>
        <source>Beat</source>
        <translation>Battuta</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Tacca</translation>
    </message>
    <message>
        <source>Slip header</source>
        <translation>Intestazione slip</translation>
    </message>
    <message>
        <source>Slip beat</source>
        <translation>Battuta slip</translation>
    </message>
    <message>
        <source>Euro exchange</source>
        <translation>Cambio euro</translation>
    </message>
    <message>
        <source>Euro currency</source>
        <translation>Valuta euro</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messaggi</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Opzione</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>Arrotondamento</translation>
    </message>
    <message>
        <source>Machine number</source>
        <translation>Numero macchina</translation>
    </message>
    <message>
        <source>Heading mode</source>
        <translation>Modo intestazione</translation>
    </message>
    <message>
        <source>Automatic alignment</source>
        <translation>Allineamento automatico</translation>
    </message>
    <message>
        <source>Print date/time</source>
        <translation>Stampa data/ora</translation>
    </message>
    <message>
        <source>Document type</source>
        <translation>Tipo di documento</translation>
    </message>
    <message>
        <source>Beep keys</source>
        <translation>Beep tasti</translation>
    </message>
    <message>
        <source>Operator compulsory</source>
        <translation>Operatore obbligatorio</translation>
    </message>
    <message>
        <source>Ticket copy</source>
        <translation>Copia scontrino</translation>
    </message>
    <message>
        <source>Caption and price 2</source>
        <translation>Descrizione e prezzo 2</translation>
    </message>
    <message>
        <source>Secondary read</source>
        <translation>Lettura secondaria</translation>
    </message>
    <message>
        <source>Price decimals</source>
        <translation>Decimali del prezzo</translation>
    </message>
    <message>
        <source>Number of copies</source>
        <translation>Numero di copie</translation>
    </message>
    <message>
        <source>Differential invoice</source>
        <translation>Fattura differita</translation>
    </message>
    <message>
        <source>Optional ticket print</source>
        <translation>Stampa scontrino facoltativa</translation>
    </message>
    <message>
        <source>Protected menu</source>
        <translation>Menu protetto</translation>
    </message>
    <message>
        <source>Show only change</source>
        <translation>Mostra solo il resto</translation>
    </message>
    <message>
        <source>Department stub mode</source>
        <translation>Reparto in modo matrice</translation>
    </message>
    <message>
        <source>Show client balance</source>
        <translation>Mostra saldo cliente</translation>
    </message>
    <message>
        <source>Scrolled message</source>
        <translation>Messaggio scorrevole</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>PLU (%1 of %2 in use)</source>
        <translation>PLU (%1 di %2 in uso)</translation>
    </message>
</context>
<context>
    <name>DocumentUndo</name>
    <message>
        <source>This step cannot be redone: its records have been changed since, by a page, a load, a paste or an import.</source>
        <translation>Questo passo non può essere ripetuto: i suoi record sono stati modificati nel frattempo da una scheda, un caricamento, un incolla o un&apos;importazione.</translation>
    </message>
    <message>
        <source>This step cannot be undone: its records have been changed since, by a page, a load, a paste or an import.</source>
        <translation>Questo passo non può essere annullato: i suoi record sono stati modificati nel frattempo da una scheda, un caricamento, un incolla o un&apos;importazione.</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Ripeti %1</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annulla %1</translation>
    </message>
</context>
<context>
    <name>FieldRuleStrings</name>
    <message>
        <source>the character %s is not in the register&apos;s set</source>
        <translation>il carattere %s non è nel set della cassa</translation>
    </message>
    <message>
        <source>longer than %d character</source>
        <translation>più lungo di %d carattere</translation>
    </message>
    <message>
        <source>longer than %d characters</source>
        <translation>più lungo di %d caratteri</translation>
    </message>
    <message>
        <source>shorter than %d character</source>
        <translation>più corto di %d carattere</translation>
    </message>
    <message>
        <source>shorter than %d characters</source>
        <translation>più corto di %d caratteri</translation>
    </message>
    <message>
        <source>no decimals are allowed here</source>
        <translation>qui non sono ammessi decimali</translation>
    </message>
    <message>
        <source>more than one decimal separator</source>
        <translation>più di un separatore decimale</translation>
    </message>
    <message>
        <source>not a number: %s is not allowed</source>
        <translation>non è un numero: %s non è ammesso</translation>
    </message>
    <message>
        <source>more than %d decimal</source>
        <translation>più di %d decimale</translation>
    </message>
    <message>
        <source>more than %d decimals</source>
        <translation>più di %d decimali</translation>
    </message>
    <message>
        <source>not a whole number</source>
        <translation>non è un numero intero</translation>
    </message>
    <message>
        <source>must be %s</source>
        <translation>deve essere %s</translation>
    </message>
    <message>
        <source>a sign may stand only at the start</source>
        <translation>un segno può stare solo all&apos;inizio</translation>
    </message>
    <message>
        <source>out of range</source>
        <translation>fuori intervallo</translation>
    </message>
    <message>
        <source>%s; 0 is none</source>
        <translation>%s; 0 è nessuno</translation>
    </message>
    <message>
        <source>not a valid fiscal code or VAT number</source>
        <translation>codice fiscale o partita IVA non valida</translation>
    </message>
    <message>
        <source>out of range (%d to %d)</source>
        <translation>fuori intervallo (da %d a %d)</translation>
    </message>
    <message>
        <source>out of range (%d to %d, or %d)</source>
        <translation>fuori intervallo (da %d a %d, o %d)</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>CSV files (*.csv);;JSON files (*.json);;All Files (*)</source>
        <translation>File CSV (*.csv);;File JSON (*.json);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Velmar Tillmate Files (*.kxd);;All Files (*)</source>
        <translation>File Velmar Tillmate (*.kxd);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>;;All Files (*)</source>
        <translation>;;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Restore register from backup</source>
        <translation>Ripristina la cassa da un backup</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
</context>
<context>
    <name>FleetDialog</name>
    <message>
        <source>Fleet files (*.csv);;All files (*)</source>
        <translation>File di flotta (*.csv);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Send to many registers</source>
        <translation>Invia a più registratori di cassa</translation>
    </message>
    <message>
        <source>New fleet (not saved)</source>
        <translation>Nuova flotta (non salvata)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Salva &amp;con nome...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Esito</translation>
    </message>
    <message>
        <source>A&amp;dd register</source>
        <translation>A&amp;ggiungi cassa</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>Choose &amp;port...</source>
        <translation>Scegli la &amp;porta...</translation>
    </message>
    <message>
        <source>Choose do&amp;cument...</source>
        <translation>Scegli il do&amp;cumento...</translation>
    </message>
    <message>
        <source>Autoset baud rate 38400 bps</source>
        <translation>Imposta automaticamente 38400 bps</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <translation>A&amp;vvia</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation>&amp;Ferma</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Document for the register</source>
        <translation>Documento per la cassa</translation>
    </message>
    <message>
        <source>Tillmate documents (*.kxn)</source>
        <translation>Documenti Tillmate (*.kxn)</translation>
    </message>
    <message>
        <source>Open a fleet file</source>
        <translation>Apri un file di flotta</translation>
    </message>
    <message>
        <source>Save the fleet file</source>
        <translation>Salva il file di flotta</translation>
    </message>
    <message>
        <source>The fleet file was not saved: </source>
        <translation>Il file di flotta non è stato salvato: </translation>
    </message>
    <message>
        <source>Send the changes below to the registers that have them?</source>
        <translation>Inviare le modifiche qui sotto alle casse che le hanno?</translation>
    </message>
    <message>
        <source>Row %1: </source>
        <translation>Riga %1: </translation>
    </message>
    <message>
        <source>Row %1: the document &quot;%2&quot; does not exist
</source>
        <translation>Riga %1: il documento &quot;%2&quot; non esiste
</translation>
    </message>
    <message>
        <source>Nothing was sent:
</source>
        <translation>Nulla è stato inviato:
</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>in attesa</translation>
    </message>
    <message>
        <source>Sending to %1 registers...</source>
        <translation>Invio a %1 casse in corso...</translation>
    </message>
    <message>
        <source>
Backup: </source>
        <translation>
Backup: </translation>
    </message>
    <message>
        <source>%1 of %2 registers succeeded. </source>
        <translation>Casse riuscite: %1 su %2. </translation>
    </message>
    <message>
        <source>Report: </source>
        <translation>Rapporto: </translation>
    </message>
    <message>
        <source>The report was not written: </source>
        <translation>Il rapporto non è stato scritto: </translation>
    </message>
</context>
<context>
    <name>FleetStrings</name>
    <message>
        <source>the register has no name</source>
        <translation>la cassa non ha un nome</translation>
    </message>
    <message>
        <source>the name is longer than %d characters</source>
        <translation>il nome supera i %d caratteri</translation>
    </message>
    <message>
        <source>the name &quot;%s&quot; begins with a dot; it must be a plain file name</source>
        <translation>il nome &quot;%s&quot; inizia con un punto; deve essere un semplice nome di file</translation>
    </message>
    <message>
        <source>the name &quot;%s&quot; ends with a dot or a blank</source>
        <translation>il nome &quot;%s&quot; termina con un punto o uno spazio</translation>
    </message>
    <message>
        <source>the name holds a control character</source>
        <translation>il nome contiene un carattere di controllo</translation>
    </message>
    <message>
        <source>the name &quot;%s&quot; holds &apos;%s&apos;; it must be a plain file name</source>
        <translation>il nome &quot;%s&quot; contiene &apos;%s&apos;; deve essere un semplice nome di file</translation>
    </message>
    <message>
        <source>the name &quot;%s&quot; is a device name on Windows</source>
        <translation>il nome &quot;%s&quot; è un nome di dispositivo in Windows</translation>
    </message>
    <message>
        <source>the file is larger than a fleet file can be</source>
        <translation>il file è più grande di quanto possa esserlo un file di flotta</translation>
    </message>
    <message>
        <source>the file is empty; its first line must name the columns name,port,document</source>
        <translation>il file è vuoto; la prima riga deve nominare le colonne name,port,document</translation>
    </message>
    <message>
        <source>the header names the column &quot;%s&quot; twice</source>
        <translation>l&apos;intestazione nomina due volte la colonna &quot;%s&quot;</translation>
    </message>
    <message>
        <source>the header has no column &quot;%s&quot;; the first line must name the columns name,port,document</source>
        <translation>l&apos;intestazione non ha la colonna &quot;%s&quot;; la prima riga deve nominare le colonne name,port,document</translation>
    </message>
    <message>
        <source>the row has more fields than the header has columns</source>
        <translation>la riga ha più campi delle colonne dell&apos;intestazione</translation>
    </message>
    <message>
        <source>a fleet holds at most %d registers</source>
        <translation>una flotta comprende al massimo %d casse</translation>
    </message>
    <message>
        <source>the name &quot;%s&quot; is already the name of line %d</source>
        <translation>il nome &quot;%s&quot; è già il nome della riga %d</translation>
    </message>
    <message>
        <source>the register &quot;%s&quot; has no port</source>
        <translation>la cassa &quot;%s&quot; non ha una porta</translation>
    </message>
    <message>
        <source>the port &quot;%s&quot; is already the port of line %d</source>
        <translation>la porta &quot;%s&quot; è già la porta della riga %d</translation>
    </message>
    <message>
        <source>the file names no register</source>
        <translation>il file non nomina alcuna cassa</translation>
    </message>
    <message>
        <source>line %d: %s</source>
        <translation>riga %d: %s</translation>
    </message>
    <message>
        <source>load its memory into %s</source>
        <translation>caricarne la memoria in %s</translation>
    </message>
    <message>
        <source>set its clock to this computer&apos;s date and time</source>
        <translation>impostarne l&apos;orologio alla data e all&apos;ora di questo computer</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Caricamento</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Salvataggio</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Orologio</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>inviato</translation>
    </message>
    <message>
        <source>loaded</source>
        <translation>caricato</translation>
    </message>
    <message>
        <source>clock-set</source>
        <translation>orologio impostato</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>non riuscito</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>saltato</translation>
    </message>
    <message>
        <source>stopped before it started</source>
        <translation>interrotto prima dell&apos;avvio</translation>
    </message>
    <message>
        <source>stopped before it was written</source>
        <translation>interrotto prima della scrittura</translation>
    </message>
    <message>
        <source>not sent: the question was answered No</source>
        <translation>non inviato: alla domanda è stato risposto No</translation>
    </message>
    <message>
        <source>not started: the question was answered No</source>
        <translation>non avviato: alla domanda è stato risposto No</translation>
    </message>
    <message>
        <source>stopped: %s</source>
        <translation>interrotto: %s</translation>
    </message>
    <message>
        <source>internal error in %s, %s, %s</source>
        <translation>errore interno in %s, %s, %s</translation>
    </message>
    <message>
        <source>stopped by an internal error</source>
        <translation>interrotto da un errore interno</translation>
    </message>
    <message>
        <source>stopped by an internal error: %s</source>
        <translation>interrotto da un errore interno: %s</translation>
    </message>
    <message>
        <source>not enough memory for this register</source>
        <translation>memoria insufficiente per questa cassa</translation>
    </message>
    <message>
        <source>not enough memory for this register: %s</source>
        <translation>memoria insufficiente per questa cassa: %s</translation>
    </message>
    <message>
        <source>the document %s could not be opened</source>
        <translation>impossibile aprire il documento %s</translation>
    </message>
    <message>
        <source>the document %s could not be opened: %s</source>
        <translation>impossibile aprire il documento %s: %s</translation>
    </message>
    <message>
        <source>no document of %s could be made</source>
        <translation>impossibile creare un documento per %s</translation>
    </message>
    <message>
        <source>no document of %s could be made: %s</source>
        <translation>impossibile creare un documento per %s: %s</translation>
    </message>
    <message>
        <source>the configuration of %s is not loaded</source>
        <translation>la configurazione di %s non è caricata</translation>
    </message>
    <message>
        <source>the configuration of %s is not loaded: %s</source>
        <translation>la configurazione di %s non è caricata: %s</translation>
    </message>
    <message>
        <source>nothing was sent</source>
        <translation>nulla è stato inviato</translation>
    </message>
    <message>
        <source>nothing was sent: %s</source>
        <translation>nulla è stato inviato: %s</translation>
    </message>
    <message>
        <source>nothing to write: the register already holds the image</source>
        <translation>nulla da scrivere: la cassa contiene già l&apos;immagine</translation>
    </message>
    <message>
        <source>nothing was sent; the register was not touched</source>
        <translation>nulla è stato inviato; la cassa non è stata toccata</translation>
    </message>
    <message>
        <source>nothing was sent; the register was not touched: %s</source>
        <translation>nulla è stato inviato; la cassa non è stata toccata: %s</translation>
    </message>
    <message>
        <source>the document was not sent whole (%d of %d blocks written)</source>
        <translation>il documento non è stato inviato per intero (%d blocchi su %d scritti)</translation>
    </message>
    <message>
        <source>the document was not sent whole (%d of %d blocks written): %s</source>
        <translation>il documento non è stato inviato per intero (%d blocchi su %d scritti): %s</translation>
    </message>
    <message>
        <source>the send was not verified (%d of %d blocks written)</source>
        <translation>l&apos;invio non è stato verificato (%d blocchi su %d scritti)</translation>
    </message>
    <message>
        <source>the send was not verified (%d of %d blocks written): %s</source>
        <translation>l&apos;invio non è stato verificato (%d blocchi su %d scritti): %s</translation>
    </message>
    <message>
        <source>sent and verified, %d of %d blocks written</source>
        <translation>inviato e verificato, %d blocchi su %d scritti</translation>
    </message>
    <message>
        <source>sent, %d of %d blocks written</source>
        <translation>inviato, %d blocchi su %d scritti</translation>
    </message>
    <message>
        <source>nothing was loaded</source>
        <translation>nulla è stato caricato</translation>
    </message>
    <message>
        <source>nothing was loaded: %s</source>
        <translation>nulla è stato caricato: %s</translation>
    </message>
    <message>
        <source>the document %s could not be written</source>
        <translation>impossibile scrivere il documento %s</translation>
    </message>
    <message>
        <source>the document %s could not be written: %s</source>
        <translation>impossibile scrivere il documento %s: %s</translation>
    </message>
    <message>
        <source>loaded %d bytes into %s</source>
        <translation>caricati %d byte in %s</translation>
    </message>
    <message>
        <source>the register&apos;s clock was not set</source>
        <translation>l&apos;orologio della cassa non è stato impostato</translation>
    </message>
    <message>
        <source>the register&apos;s clock was not set: %s</source>
        <translation>l&apos;orologio della cassa non è stato impostato: %s</translation>
    </message>
    <message>
        <source>clock set: %s</source>
        <translation>orologio impostato: %s</translation>
    </message>
</context>
<context>
    <name>FloatingBar</name>
    <message>
        <source>Not enough timers available for this window.</source>
        <translation>Timer insufficienti per questa finestra.</translation>
    </message>
    <message>
        <source>No CFloatingBar startted</source>
        <translation>CFloatingBar non avviata</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>The language will change at the next start of Tillmate.</source>
        <translation>La lingua cambierà al prossimo avvio di Tillmate.</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Lingua del sistema</translation>
    </message>
</context>
<context>
    <name>LogFlStrings</name>
    <message>
        <source>VlLogFl.dll Error</source>
        <translation>Errore VlLogFl.dll</translation>
    </message>
    <message>
        <source>Error %d. The com port is not initialized.
Verify if the settings parameret are correct.</source>
        <translation>Errore %d. La porta COM non è inizializzata.
Verificare che i parametri di impostazione siano corretti.</translation>
    </message>
    <message>
        <source>System error %d.
Comunication port not initialized. Function aborted.</source>
        <translation>Errore di sistema %d.
Porta di comunicazione non inizializzata. Funzione annullata.</translation>
    </message>
    <message>
        <source>System error %d.
DCB structure for restore configuration port not loaded. Function aborted.</source>
        <translation>Errore di sistema %d.
Struttura DCB per il ripristino della porta non caricata. Funzione annullata.</translation>
    </message>
    <message>
        <source>System error %d.
DCB structure for configuration port not loaded. Function aborted.</source>
        <translation>Errore di sistema %d.
Struttura DCB per la configurazione della porta non caricata. Funzione annullata.</translation>
    </message>
    <message>
        <source>System error %d.
COMMTIMEOUTS structure for configuration port not loaded. Function aborted.</source>
        <translation>Errore di sistema %d.
Struttura COMMTIMEOUTS per la configurazione della porta non caricata. Funzione annullata.</translation>
    </message>
    <message>
        <source>System error %d.
DCB structure for restore configuration port not setting. Old configuration are not restored.</source>
        <translation>Errore di sistema %d.
Struttura DCB per il ripristino della porta non impostata. La configurazione precedente non è stata ripristinata.</translation>
    </message>
    <message>
        <source>System error %d.
COMMTIMEOUTS structure for restore configuration port not setting. Old configuration are not restored.</source>
        <translation>Errore di sistema %d.
Struttura COMMTIMEOUTS per il ripristino della porta non impostata. La configurazione precedente non è stata ripristinata.</translation>
    </message>
    <message>
        <source>System error %d.
COMMTIMEOUTS structure not set. Function aborted.</source>
        <translation>Errore di sistema %d.
Struttura COMMTIMEOUTS non impostata. Funzione annullata.</translation>
    </message>
    <message>
        <source>System error %d.
DCB structure not set. Function aborted.</source>
        <translation>Errore di sistema %d.
Struttura DCB non impostata. Funzione annullata.</translation>
    </message>
    <message>
        <source>Comunicatio port not propertly closed.</source>
        <translation>Porta di comunicazione non chiusa correttamente.</translation>
    </message>
    <message>
        <source>NO log file created.</source>
        <translation>Nessun file di log creato.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nuovo	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Apri...	Ctrl+O</translation>
    </message>
    <message>
        <source>Open *.kxd</source>
        <translation>Apri *.kxd</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Salva	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva &amp;con nome...</translation>
    </message>
    <message>
        <source>&amp;Import table...</source>
        <translation>&amp;Importa tabella...</translation>
    </message>
    <message>
        <source>&amp;Export table...</source>
        <translation>&amp;Esporta tabella...</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>S&amp;tampa...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Antepri&amp;ma di stampa</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Imposta stamp&amp;ante...</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>File recenti</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;sci</translation>
    </message>
    <message>
        <source>Copy all document sheet data	Ctrl+F5</source>
        <translation>Copia tutti i dati delle schede del documento	Ctrl+F5</translation>
    </message>
    <message>
        <source>Paste all document sheet data	Ctrl+F6</source>
        <translation>Incolla tutti i dati delle schede del documento	Ctrl+F6</translation>
    </message>
    <message>
        <source>Copy all selected sheet type	Ctrl+F3</source>
        <translation>Copia tutta la scheda selezionata	Ctrl+F3</translation>
    </message>
    <message>
        <source>Paste all selected sheet type	Ctrl+F4</source>
        <translation>Incolla tutta la scheda selezionata	Ctrl+F4</translation>
    </message>
    <message>
        <source>Load data and time from Kx400</source>
        <translation>Leggi data e ora dal Kx400</translation>
    </message>
    <message>
        <source>Set system data and time into Kx400</source>
        <translation>Imposta nel Kx400 data e ora del sistema</translation>
    </message>
    <message>
        <source>Load NVram from Kx400</source>
        <translation>Carica la NVram dal Kx400</translation>
    </message>
    <message>
        <source>Send NVram to Kx400</source>
        <translation>Invia la NVram al Kx400</translation>
    </message>
    <message>
        <source>Kx400 Upgrade</source>
        <translation>Aggiornamento Kx400</translation>
    </message>
    <message>
        <source>Stop data transfert process</source>
        <translation>Interrompi il trasferimento dati</translation>
    </message>
    <message>
        <source>Restore register from backup...</source>
        <translation>Ripristina la cassa da un backup...</translation>
    </message>
    <message>
        <source>Choose &amp;port...</source>
        <translation>Scegli la &amp;porta...</translation>
    </message>
    <message>
        <source>DumpNvram</source>
        <translation>Dump NVram</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barra degli strumenti</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra di &amp;stato</translation>
    </message>
    <message>
        <source>&amp;Grid	Ctrl+G</source>
        <translation>&amp;Griglia	Ctrl+G</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Nuova finestra</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Sovrapponi</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Affianca</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>&amp;Disponi icone</translation>
    </message>
    <message>
        <source>&amp;About Tillmate...</source>
        <translation>&amp;Informazioni su Tillmate...</translation>
    </message>
    <message>
        <source>Html Help</source>
        <translation>Guida HTML</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Riquadro successivo</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Riquadro precedente</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>Dialog bar</source>
        <translation>Barra di dialogo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Kx400</source>
        <translation>Kx400</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>F&amp;inestra</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Annulla	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Ripeti	Ctrl+Y</translation>
    </message>
    <message>
        <source>Send to many registers...</source>
        <translation>Invia a più registratori di cassa...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annulla %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ripeti %1</translation>
    </message>
</context>
<context>
    <name>NewDialogMtReleaseAssetFailed</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Runtime release assertion failed at:</source>
        <translation>Verifica interna fallita durante l&apos;esecuzione in:</translation>
    </message>
    <message>
        <source>The program could not be property running!</source>
        <translation>Il programma potrebbe non funzionare correttamente!</translation>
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
        <translation>Caso non previsto in CPropOpzioni::InitComboBox().
Inizializzazione dell&apos;arrotondamento annullata!</translation>
    </message>
    <message>
        <source>Error default case in CPropOpzioni::InitComboBox().
Number of copy ComboBox initialization aborted!</source>
        <translation>Caso non previsto in CPropOpzioni::InitComboBox().
Inizializzazione del numero di copie annullata!</translation>
    </message>
    <message>
        <source>Error default case in CPropOpzioni::InitComboBox().
Number of decimal ComboBox initialization aborted!</source>
        <translation>Caso non previsto in CPropOpzioni::InitComboBox().
Inizializzazione del numero di decimali annullata!</translation>
    </message>
    <message>
        <source>Error default case in CPropOpzioni::ViewDataOpzione().
Initialization of header printing mode aborted!</source>
        <translation>Caso non previsto in CPropOpzioni::ViewDataOpzione().
Inizializzazione del modo di stampa dell&apos;intestazione annullata!</translation>
    </message>
    <message>
        <source>Error default case in CPropOpzioni::ViewDataOpzione().
Initialization of print data and time aborted!</source>
        <translation>Caso non previsto in CPropOpzioni::ViewDataOpzione().
Inizializzazione della stampa di data e ora annullata!</translation>
    </message>
    <message>
        <source>Error default case in CPropOpzioni::ViewDataOpzione().
Initialization of receipt or  invoice printing aborted!</source>
        <translation>Caso non previsto in CPropOpzioni::ViewDataOpzione().
Inizializzazione della stampa di ricevuta o fattura annullata!</translation>
    </message>
    <message>
        <source>The password must be have two character!</source>
        <translation>La password deve avere due caratteri!</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>No Euro (Nationale Currency)</source>
        <translation>No Euro (valuta nazionale)</translation>
    </message>
    <message>
        <source>No VAT</source>
        <translation>Nessuna IVA</translation>
    </message>
    <message>
        <source>Default Case in SaveDataCliente() Aliquota!</source>
        <translation>Caso non previsto in SaveDataCliente() Aliquota!</translation>
    </message>
    <message>
        <source>The setting price is greater of Max amount setting.
Plese insert a smaller value  price.</source>
        <translation>Il prezzo impostato supera l&apos;importo massimo.
Inserire un prezzo più basso.</translation>
    </message>
    <message>
        <source>Not handled.</source>
        <translation>Non gestito.</translation>
    </message>
    <message>
        <source>The register cannot take this value:</source>
        <translation>La cassa non accetta questo valore:</translation>
    </message>
    <message>
        <source>The field keeps its previous value.</source>
        <translation>Il campo mantiene il valore precedente.</translation>
    </message>
    <message>
        <source>With its double-width marks the line would take %d characters, and at most %d fit.
Shorten the line or choose fewer characters; the line stays as it is.</source>
        <translation>Con i segni di doppia larghezza la riga occuperebbe %d caratteri, e ne entrano al massimo %d.
Accorciare la riga o scegliere meno caratteri; la riga resta com&apos;è.</translation>
    </message>
</context>
<context>
    <name>PpCopertina</name>
    <message>
        <source>Document note</source>
        <translation>Nota del documento</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <source>Nationality:</source>
        <translation>Nazionalità:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nome file:</translation>
    </message>
    <message>
        <source>Creation date:</source>
        <translation>Data di creazione:</translation>
    </message>
    <message>
        <source>Creation time:</source>
        <translation>Ora di creazione:</translation>
    </message>
    <message>
        <source>Last data saved:</source>
        <translation>Data ultimo salvataggio:</translation>
    </message>
    <message>
        <source>Last time saved:</source>
        <translation>Ora ultimo salvataggio:</translation>
    </message>
    <message>
        <source>Document Note:</source>
        <translation>Nota del documento:</translation>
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
        <translation>Battuta singola</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>Price:</source>
        <translation>Prezzo:</translation>
    </message>
    <message>
        <source>Depart Number:</source>
        <translation>Numero reparto:</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source> - Print Preview</source>
        <translation> - Anteprima di stampa</translation>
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
        <translation>Documento Tillmate</translation>
    </message>
    <message>
        <source>Load data and time from Kx400</source>
        <translation>Leggi data e ora dal Kx400</translation>
    </message>
    <message>
        <source>Send NVram to Kx400</source>
        <translation>Invia la NVram al Kx400</translation>
    </message>
    <message>
        <source>Set system data and time into Kx400</source>
        <translation>Imposta nel Kx400 data e ora del sistema</translation>
    </message>
    <message>
        <source>Load NVram from Kx400</source>
        <translation>Carica la NVram dal Kx400</translation>
    </message>
    <message>
        <source>Kx400 Upgrade</source>
        <translation>Aggiornamento Kx400</translation>
    </message>
    <message>
        <source>Copy all document sheet data</source>
        <translation>Copia tutti i dati delle schede del documento</translation>
    </message>
    <message>
        <source>Paste all document sheet data</source>
        <translation>Incolla tutti i dati delle schede del documento</translation>
    </message>
    <message>
        <source>Html Help</source>
        <translation>Guida HTML</translation>
    </message>
    <message>
        <source>DumpNvram</source>
        <translation>Dump NVram</translation>
    </message>
    <message>
        <source>Stop data transfert process</source>
        <translation>Interrompi il trasferimento dati</translation>
    </message>
    <message>
        <source>Copy all selected sheet type</source>
        <translation>Copia tutta la scheda selezionata</translation>
    </message>
    <message>
        <source>Paste all selected sheet type</source>
        <translation>Incolla tutta la scheda selezionata</translation>
    </message>
    <message>
        <source>Open *.kxd format file</source>
        <translation>Apri un file in formato *.kxd</translation>
    </message>
    <message>
        <source>Open *.kxd</source>
        <translation>Apri *.kxd</translation>
    </message>
    <message>
        <source>Show the record tables as grids, or the pages again</source>
        <translation>Mostra le tabelle di record come griglie, o di nuovo le pagine</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Replace records of a table from a CSV or JSON file</source>
        <translation>Sostituisce i record di una tabella da un file CSV o JSON</translation>
    </message>
    <message>
        <source>Import table</source>
        <translation>Importa tabella</translation>
    </message>
    <message>
        <source>Write a table to a CSV or JSON file</source>
        <translation>Scrive una tabella in un file CSV o JSON</translation>
    </message>
    <message>
        <source>Export table</source>
        <translation>Esporta tabella</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Create a new document</source>
        <translation>Crea un nuovo documento</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Apre un documento esistente</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Close the active document</source>
        <translation>Chiude il documento attivo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Salva il documento attivo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>Salva il documento attivo con un nuovo nome</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Change the printer and printing options</source>
        <translation>Cambia la stampante e le opzioni di stampa</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Imposta stampante</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation>Stampa il documento attivo</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Display full pages</source>
        <translation>Mostra le pagine intere</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Anteprima di stampa</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Apre questo documento</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard</source>
        <translation>Copia la selezione negli appunti</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard</source>
        <translation>Taglia la selezione e la mette negli appunti</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Insert Clipboard contents</source>
        <translation>Inserisce il contenuto degli appunti</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Annulla l&apos;ultima azione</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Open another window for the active document</source>
        <translation>Apre un&apos;altra finestra per il documento attivo</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Nuova finestra</translation>
    </message>
    <message>
        <source>Arrange icons at the bottom of the window</source>
        <translation>Dispone le icone in fondo alla finestra</translation>
    </message>
    <message>
        <source>Arrange Icons</source>
        <translation>Disponi icone</translation>
    </message>
    <message>
        <source>Arrange windows so they overlap</source>
        <translation>Dispone le finestre sovrapposte</translation>
    </message>
    <message>
        <source>Cascade Windows</source>
        <translation>Finestre sovrapposte</translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles</source>
        <translation>Dispone le finestre affiancate</translation>
    </message>
    <message>
        <source>Tile Windows</source>
        <translation>Finestre affiancate</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Mostra informazioni sul programma, versione e copyright</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Esce dall&apos;applicazione; chiede di salvare i documenti</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Switch to the next window pane</source>
        <translation>Passa al riquadro successivo</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Riquadro successivo</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane</source>
        <translation>Torna al riquadro precedente</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Riquadro precedente</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>MAIUSC</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>BLOC SCORR</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Mostra o nasconde la barra degli strumenti</translation>
    </message>
    <message>
        <source>Toggle ToolBar</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Mostra o nasconde la barra di stato</translation>
    </message>
    <message>
        <source>Toggle StatusBar</source>
        <translation>Barra di stato</translation>
    </message>
    <message>
        <source>The .EXE file is invalid (non-Win32 .EXE or error in .EXE image).</source>
        <translation>Il file .EXE non è valido (non Win32 o errore nell&apos;immagine .EXE).</translation>
    </message>
    <message>
        <source>The operating system denied access to the specified file. </source>
        <translation>Il sistema operativo ha negato l&apos;accesso al file specificato. </translation>
    </message>
    <message>
        <source>The file name association is incomplete or invalid.</source>
        <translation>L&apos;associazione del nome di file è incompleta o non valida.</translation>
    </message>
    <message>
        <source>The DDE transaction could not be completed because other DDE transactions were being processed.</source>
        <translation>La transazione DDE non è stata completata perché erano in corso altre transazioni DDE.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>La transazione DDE non è riuscita.</translation>
    </message>
    <message>
        <source>The DDE transaction could not be completed because the request timed out.</source>
        <translation>La transazione DDE non è stata completata perché la richiesta è scaduta.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>La libreria a collegamento dinamico specificata non è stata trovata.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Il file specificato non è stato trovato.</translation>
    </message>
    <message>
        <source>There is no application associated with the given file name extension. </source>
        <translation>Nessuna applicazione è associata all&apos;estensione del file. </translation>
    </message>
    <message>
        <source>The operating system is out of memory or resources. </source>
        <translation>Il sistema operativo ha esaurito la memoria o le risorse. </translation>
    </message>
    <message>
        <source>The specified path was not found. </source>
        <translation>Il percorso specificato non è stato trovato. </translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Memoria insufficiente per completare l&apos;operazione.</translation>
    </message>
    <message>
        <source>No error listed.</source>
        <translation>Nessun errore elencato.</translation>
    </message>
    <message>
        <source>Save changes to %s?</source>
        <translation>Salvare le modifiche a %s?</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>Nessuna stampante installata.</translation>
    </message>
    <message>
        <source>Please enter no more than %d characters.</source>
        <translation>Inserire al massimo %d caratteri.</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>Ripete l&apos;ultima azione annullata</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
</context>
<context>
    <name>PropAliquoteIva</name>
    <message>
        <source>VAT Rate</source>
        <translation>Aliquota IVA</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>Rate [%]:</source>
        <translation>Aliquota [%]:</translation>
    </message>
</context>
<context>
    <name>PropCambioEuro</name>
    <message>
        <source>Euro exchange</source>
        <translation>Cambio euro</translation>
    </message>
    <message>
        <source>Main currency</source>
        <translation>Valuta principale</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Cambio</translation>
    </message>
</context>
<context>
    <name>PropClienti</name>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Company head:</source>
        <translation>Ragione sociale:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Indirizzo:</translation>
    </message>
    <message>
        <source>C.F./P.VAT:</source>
        <translation>C.F./P.IVA:</translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation>Saldo:</translation>
    </message>
    <message>
        <source>VAT Code</source>
        <translation>Codice IVA</translation>
    </message>
    <message>
        <source>VAT Description</source>
        <translation>Descrizione IVA</translation>
    </message>
</context>
<context>
    <name>PropConvenzioni</name>
    <message>
        <source>Convention</source>
        <translation>Convenzione</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valore:</translation>
    </message>
    <message>
        <source>Society:</source>
        <translation>Società:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>No Thing</source>
        <translation>Nessuna</translation>
    </message>
</context>
<context>
    <name>PropDimModulo</name>
    <message>
        <source>Form Lenght [mm]:</source>
        <translation>Lunghezza modulo [mm]:</translation>
    </message>
    <message>
        <source>Header Lenght [mm]:</source>
        <translation>Lunghezza intestazione [mm]:</translation>
    </message>
    <message>
        <source>Beat Lenght [mm]:</source>
        <translation>Lunghezza battuta [mm]:</translation>
    </message>
    <message>
        <source>Client Lenght [mm]:</source>
        <translation>Lunghezza cliente [mm]:</translation>
    </message>
    <message>
        <source>Notch Lenght [mm]:</source>
        <translation>Lunghezza tacca [mm]:</translation>
    </message>
    <message>
        <source>Header Slip Printer Lenght [mm]:</source>
        <translation>Lunghezza intestazione stampante slip [mm]:</translation>
    </message>
    <message>
        <source>Beat Slip Printer Lenght [mm]:</source>
        <translation>Lunghezza battuta stampante slip [mm]:</translation>
    </message>
    <message>
        <source>Form Size</source>
        <translation>Formato modulo</translation>
    </message>
</context>
<context>
    <name>PropIntestazRicevuta</name>
    <message>
        <source>Receipt heading</source>
        <translation>Intestazione scontrino</translation>
    </message>
    <message>
        <source>Monospace</source>
        <translation>Passo fisso</translation>
    </message>
    <message>
        <source>Double width</source>
        <translation>Doppia larghezza</translation>
    </message>
    <message>
        <source>Set it</source>
        <translation>Imposta</translation>
    </message>
    <message>
        <source>Double click to select the text.</source>
        <translation>Doppio clic per selezionare il testo.</translation>
    </message>
</context>
<context>
    <name>PropMessaggi</name>
    <message>
        <source>Messages</source>
        <translation>Messaggi</translation>
    </message>
    <message>
        <source>Monospace</source>
        <translation>Passo fisso</translation>
    </message>
    <message>
        <source>Set it</source>
        <translation>Imposta</translation>
    </message>
    <message>
        <source>Max. number of messages:</source>
        <translation>Numero max. di messaggi:</translation>
    </message>
    <message>
        <source>Message number:</source>
        <translation>Numero messaggio:</translation>
    </message>
    <message>
        <source>Max. number of chars for this message:</source>
        <translation>Numero max. di caratteri del messaggio:</translation>
    </message>
</context>
<context>
    <name>PropModificatori</name>
    <message>
        <source>Modifier</source>
        <translation>Modificatore</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>Value [%]:</source>
        <translation>Valore [%]:</translation>
    </message>
</context>
<context>
    <name>PropOperatori</name>
    <message>
        <source>Operator</source>
        <translation>Operatore</translation>
    </message>
    <message>
        <source>Name and surname:</source>
        <translation>Nome e cognome:</translation>
    </message>
</context>
<context>
    <name>PropOpzioni</name>
    <message>
        <source>Options A</source>
        <translation>Opzioni A</translation>
    </message>
    <message>
        <source>Text mode</source>
        <translation>Modo testo</translation>
    </message>
    <message>
        <source>Graphics mode</source>
        <translation>Modo grafico</translation>
    </message>
    <message>
        <source>No heading</source>
        <translation>Nessuna intestazione</translation>
    </message>
    <message>
        <source>Graphics and Text mode</source>
        <translation>Modo grafico e testo</translation>
    </message>
    <message>
        <source>Automatic alignement</source>
        <translation>Allineamento automatico</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Ricevuta</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Fattura</translation>
    </message>
    <message>
        <source>Ticket</source>
        <translation>Scontrino</translation>
    </message>
    <message>
        <source>Print data</source>
        <translation>Stampa data</translation>
    </message>
    <message>
        <source>Print time</source>
        <translation>Stampa ora</translation>
    </message>
    <message>
        <source>Compulsori/Not Compulsori</source>
        <translation>Obbligatorio/Non obbligatorio</translation>
    </message>
    <message>
        <source>Pc com. port</source>
        <translation>Porta com. PC</translation>
    </message>
    <message>
        <source>During the comunication data transfert operation this flag must be set on your KX400 device on Pc Serilal Com.</source>
        <translation>Durante il trasferimento dei dati questa opzione deve essere impostata sul Kx400 su porta seriale PC.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>Arrotondamento</translation>
    </message>
    <message>
        <source>Number of copy</source>
        <translation>Numero di copie</translation>
    </message>
    <message>
        <source>Beep keys</source>
        <translation>Beep tasti</translation>
    </message>
    <message>
        <source>Operator settings</source>
        <translation>Impostazioni operatore</translation>
    </message>
    <message>
        <source>Conf. Serial Two</source>
        <translation>Conf. seriale due</translation>
    </message>
    <message>
        <source>Ticket Copy</source>
        <translation>Copia scontrino</translation>
    </message>
    <message>
        <source>Caption and Price 2</source>
        <translation>Descrizione e prezzo 2</translation>
    </message>
    <message>
        <source>Number of decimal</source>
        <translation>Numero di decimali</translation>
    </message>
    <message>
        <source>Secondary read</source>
        <translation>Lettura secondaria</translation>
    </message>
    <message>
        <source>Differential invoice</source>
        <translation>Fattura differita</translation>
    </message>
    <message>
        <source>Optional ticket print</source>
        <translation>Stampa scontrino facoltativa</translation>
    </message>
    <message>
        <source>Protected menu</source>
        <translation>Menu protetto</translation>
    </message>
    <message>
        <source>Show only change</source>
        <translation>Mostra solo il resto</translation>
    </message>
    <message>
        <source>Departement in stub mode</source>
        <translation>Reparto in modo matrice</translation>
    </message>
    <message>
        <source>Machine number</source>
        <translation>Numero macchina</translation>
    </message>
</context>
<context>
    <name>PropOpzioniB</name>
    <message>
        <source>Options B</source>
        <translation>Opzioni B</translation>
    </message>
    <message>
        <source>Show customer balance</source>
        <translation>Mostra saldo cliente</translation>
    </message>
    <message>
        <source>Print progressive gross</source>
        <translation>Stampa gran totale progressivo</translation>
    </message>
    <message>
        <source>Check fiscal code</source>
        <translation>Controllo codice fiscale</translation>
    </message>
    <message>
        <source>Customer scrolled message</source>
        <translation>Messaggio scorrevole cliente</translation>
    </message>
</context>
<context>
    <name>PropReparti</name>
    <message>
        <source>Departements</source>
        <translation>Reparti</translation>
    </message>
    <message>
        <source>Single beat</source>
        <translation>Battuta singola</translation>
    </message>
    <message>
        <source>Description 1:</source>
        <translation>Descrizione 1:</translation>
    </message>
    <message>
        <source>Description 2:</source>
        <translation>Descrizione 2:</translation>
    </message>
    <message>
        <source>Price 1:</source>
        <translation>Prezzo 1:</translation>
    </message>
    <message>
        <source>Price 2:</source>
        <translation>Prezzo 2:</translation>
    </message>
    <message>
        <source>Max amount:</source>
        <translation>Importo massimo:</translation>
    </message>
    <message>
        <source>VAT 1</source>
        <translation>IVA 1</translation>
    </message>
    <message>
        <source>Description VAT 1</source>
        <translation>Descrizione IVA 1</translation>
    </message>
    <message>
        <source>VAT 2</source>
        <translation>IVA 2</translation>
    </message>
    <message>
        <source>Description VAT 2</source>
        <translation>Descrizione IVA 2</translation>
    </message>
</context>
<context>
    <name>PropSocieta</name>
    <message>
        <source>Society</source>
        <translation>Società</translation>
    </message>
    <message>
        <source>Society head:</source>
        <translation>Ragione sociale:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Indirizzo:</translation>
    </message>
    <message>
        <source>C.F./P.VAT:</source>
        <translation>C.F./P.IVA:</translation>
    </message>
    <message>
        <source>Unconditional discound [%]:</source>
        <translation>Sconto incondizionato [%]:</translation>
    </message>
</context>
<context>
    <name>PropTiketDay</name>
    <message>
        <source>Ticket day</source>
        <translation>Ticket giornaliero</translation>
    </message>
    <message>
        <source>Vat</source>
        <translation>IVA</translation>
    </message>
    <message>
        <source>Parcelling out [%]</source>
        <translation>Ripartizione [%]</translation>
    </message>
</context>
<context>
    <name>PropertyPage</name>
    <message>
        <source>Edit %1</source>
        <translation>Modifica %1</translation>
    </message>
</context>
<context>
    <name>PswStrings</name>
    <message>
        <source>VlPswFl.dll Error</source>
        <translation>Errore VlPswFl.dll</translation>
    </message>
    <message>
        <source>File: %s not open. Veryfy if the path file is correct.</source>
        <translation>File: %s non aperto. Verificare che il percorso del file sia corretto.</translation>
    </message>
    <message>
        <source>The file %s is not a right version and not contain the informations needed.</source>
        <translation>Il file %s non è della versione giusta e non contiene le informazioni necessarie.</translation>
    </message>
    <message>
        <source>The file %s not contain the informations about the device logos.</source>
        <translation>Il file %s non contiene le informazioni sui loghi del dispositivo.</translation>
    </message>
    <message>
        <source>The file %s not contain the informations about the device fonts.</source>
        <translation>Il file %s non contiene le informazioni sui caratteri del dispositivo.</translation>
    </message>
    <message>
        <source>File: %s is empty.</source>
        <translation>File: %s vuoto.</translation>
    </message>
    <message>
        <source>Not all byte are succesfully load from file %s.</source>
        <translation>Non tutti i byte sono stati caricati dal file %s.</translation>
    </message>
    <message>
        <source>Problem encountered during manipulation byte in to file: %s. Opeartion aborted!</source>
        <translation>Problema durante l&apos;elaborazione dei byte nel file: %s. Operazione annullata!</translation>
    </message>
    <message>
        <source>Problem encountered during manipulation byte GSI in to file: %s. Operation aborted.</source>
        <translation>Problema durante l&apos;elaborazione del byte GSI nel file: %s. Operazione annullata.</translation>
    </message>
</context>
<context>
    <name>RecordPage</name>
    <message>
        <source>Selected PLU</source>
        <translation>PLU selezionato</translation>
    </message>
    <message>
        <source>Selected Rate</source>
        <translation>Aliquota selezionata</translation>
    </message>
    <message>
        <source>Customer selected</source>
        <translation>Cliente selezionato</translation>
    </message>
    <message>
        <source>Select convention</source>
        <translation>Convenzione selezionata</translation>
    </message>
    <message>
        <source>Selected Modified</source>
        <translation>Modificatore selezionato</translation>
    </message>
    <message>
        <source>Selezione Operatore</source>
        <translation>Selezione Operatore</translation>
    </message>
    <message>
        <source>Departement selected</source>
        <translation>Reparto selezionato</translation>
    </message>
    <message>
        <source>Society selected</source>
        <translation>Società selezionata</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Vai a</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Numero:</translation>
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
        <translation>Errore, impossibile scrivere la sottochiave %s..%s nel registro.</translation>
    </message>
    <message>
        <source>The sub registry key:..\%s is not present.
Veryfy the registry configuration integrity.</source>
        <translation>La sottochiave di registro:..\%s non è presente.
Verificare l&apos;integrità della configurazione del registro.</translation>
    </message>
    <message>
        <source>It is not possible to write the:..%s sub key.
Verify the registry integrity.</source>
        <translation>Impossibile scrivere la sottochiave:..%s.
Verificare l&apos;integrità del registro.</translation>
    </message>
</context>
<context>
    <name>SComAmStrings</name>
    <message>
        <source>VsComAm Error</source>
        <translation>Errore VsComAm</translation>
    </message>
    <message>
        <source>Error %d: not initialized DCB system for backup.
Variable %s</source>
        <translation>Errore %d: DCB di sistema per il backup non inizializzata.
Variabile %s</translation>
    </message>
    <message>
        <source>Error %d: not initialized DCB used by serial port.
 Variable %s</source>
        <translation>Errore %d: DCB della porta seriale non inizializzata.
 Variabile %s</translation>
    </message>
    <message>
        <source>Error %d. Load COMMPROP struct failed.
Variable: %s.</source>
        <translation>Errore %d. Caricamento della struttura COMMPROP fallito.
Variabile: %s.</translation>
    </message>
    <message>
        <source>Error %d. The timeou value not setting.
Variable %s.</source>
        <translation>Errore %d. Valore di timeout non impostato.
Variabile %s.</translation>
    </message>
    <message>
        <source>Error %d. Default system timeou value not loaded.
Variable %s.</source>
        <translation>Errore %d. Valore di timeout predefinito del sistema non caricato.
Variabile %s.</translation>
    </message>
    <message>
        <source>System error %d.
Not restore the original DCB structure.</source>
        <translation>Errore di sistema %d.
Struttura DCB originale non ripristinata.</translation>
    </message>
    <message>
        <source>System error%d.
The comunication port handle not closed.</source>
        <translation>Errore di sistema %d.
Handle della porta di comunicazione non chiuso.</translation>
    </message>
    <message>
        <source>System error: %d. Debug file %s not created.</source>
        <translation>Errore di sistema: %d. File di debug %s non creato.</translation>
    </message>
    <message>
        <source>Error impossible to set a new baud rate value.</source>
        <translation>Errore: impossibile impostare la nuova velocità di trasmissione.</translation>
    </message>
    <message>
        <source>Error %d.
Impossible to set the timeout value for this port (%s).</source>
        <translation>Errore %d.
Impossibile impostare il timeout per questa porta (%s).</translation>
    </message>
    <message>
        <source>Error %d.
Impossible to set the DCB structure.
Variable: %s.</source>
        <translation>Errore %d.
Impossibile impostare la struttura DCB.
Variabile: %s.</translation>
    </message>
    <message>
        <source>System error %d.\Original timeout structure value not restored.</source>
        <translation>Errore di sistema %d.\Struttura di timeout originale non ripristinata.</translation>
    </message>
    <message>
        <source>System Error: %d on comunication port: %s.</source>
        <translation>Errore di sistema: %d sulla porta di comunicazione: %s.</translation>
    </message>
    <message>
        <source>Impossible to detect the right baud rate for this device.</source>
        <translation>Impossibile rilevare la velocità corretta per questo dispositivo.</translation>
    </message>
    <message>
        <source>Error on comunication device phase.
Veryfy the correct device model or if the data cable is right.</source>
        <translation>Errore nella comunicazione con il dispositivo.
Verificare il modello del dispositivo e il cavo dati.</translation>
    </message>
    <message>
        <source>Error system: %d. Impossible to set the new value into DCB structure for this device.</source>
        <translation>Errore di sistema: %d. Impossibile impostare il nuovo valore nella struttura DCB per questo dispositivo.</translation>
    </message>
    <message>
        <source>Error: %d (ERROR_MS_CTS_LOW_PRN_BUSY) on CTS line (for example the  CTS is higth on the contrary is low).</source>
        <translation>Errore: %d (ERROR_MS_CTS_LOW_PRN_BUSY) sulla linea CTS (ad esempio il CTS è basso invece che alto).</translation>
    </message>
    <message>
        <source>Error: %d (ERROR_COM_DEVICE_ON_CTS). Data transfer interrupted</source>
        <translation>Errore: %d (ERROR_COM_DEVICE_ON_CTS). Trasferimento dati interrotto</translation>
    </message>
    <message>
        <source>Error on GSI detection phase.
The device value returned %d is different from configuration file value %d.</source>
        <translation>Errore nel riconoscimento GSI.
Il valore %d restituito dal dispositivo è diverso dal valore %d del file di configurazione.</translation>
    </message>
    <message>
        <source>Generic error on comunication device.
Operation aborted.</source>
        <translation>Errore generico di comunicazione con il dispositivo.
Operazione annullata.</translation>
    </message>
    <message>
        <source>Error. I have a problem to load the %u command %s</source>
        <translation>Errore nel caricamento del comando %u %s</translation>
    </message>
    <message>
        <source>Verify that the printer is ON or it is connected to PC</source>
        <translation>Verificare che la stampante sia accesa e collegata al PC</translation>
    </message>
    <message>
        <source>The model printer detected is wrong!
Verify if the printer is able to comunicate with PC or the model printer selected is wrong.</source>
        <translation>Il modello di stampante rilevato è errato!
Verificare che la stampante possa comunicare con il PC o che il modello selezionato sia giusto.</translation>
    </message>
</context>
<context>
    <name>SafeSendStrings</name>
    <message>
        <source>Backup before send</source>
        <translation>Backup prima dell&apos;invio</translation>
    </message>
    <message>
        <source>The send was stopped before writing: the register was not touched.</source>
        <translation>Invio interrotto prima della scrittura: la cassa non è stata toccata.</translation>
    </message>
    <message>
        <source>The backup folder %s cannot be used: %s.</source>
        <translation>La cartella di backup %s non può essere usata: %s.</translation>
    </message>
    <message>
        <source>The backup of the register&apos;s memory could not be written to %s.</source>
        <translation>Non è stato possibile scrivere il backup della memoria della cassa in %s.</translation>
    </message>
    <message>
        <source>The backup written to %s could not be read back equal to the register&apos;s memory.</source>
        <translation>Il backup scritto in %s non è stato riletto uguale alla memoria della cassa.</translation>
    </message>
    <message>
        <source>The register&apos;s memory could not be read for the backup.</source>
        <translation>Non è stato possibile leggere la memoria della cassa per il backup.</translation>
    </message>
    <message>
        <source>The backup was stopped before its end.</source>
        <translation>Il backup è stato interrotto prima della fine.</translation>
    </message>
    <message>
        <source>The register&apos;s memory is laid out differently from the document&apos;s image, so the document cannot be sent to this register.</source>
        <translation>La memoria della cassa è organizzata diversamente dall&apos;immagine del documento: il documento non può essere inviato a questa cassa.</translation>
    </message>
    <message>
        <source>Send preview</source>
        <translation>Anteprima dell&apos;invio</translation>
    </message>
    <message>
        <source>The register already holds the programming of this document: no table, record or field differs.
Do you want to send it anyway?</source>
        <translation>La cassa contiene già la programmazione di questo documento: nessuna tabella, record o campo è diverso.
Inviarla comunque?</translation>
    </message>
    <message>
        <source>Changes to the register&apos;s programming: %d (register -&gt; document)</source>
        <translation>Modifiche alla programmazione della cassa: %d (cassa -&gt; documento)</translation>
    </message>
    <message>
        <source>Do you want to send these changes to the register?</source>
        <translation>Inviare queste modifiche alla cassa?</translation>
    </message>
    <message>
        <source>Verify send</source>
        <translation>Verifica dell&apos;invio</translation>
    </message>
    <message>
        <source>Verified: the register holds the %d bytes sent.</source>
        <translation>Verificato: la cassa contiene i %d byte inviati.</translation>
    </message>
    <message>
        <source>Verification failed: %d bytes read back from the register differ from the image sent, in blocks %s (sent -&gt; register):</source>
        <translation>Verifica fallita: %d byte riletti dalla cassa differiscono dall&apos;immagine inviata, nei blocchi %s (inviato -&gt; cassa):</translation>
    </message>
    <message>
        <source>Verification failed: the register&apos;s memory could not be read back, so the send is not verified.</source>
        <translation>Verifica fallita: la memoria della cassa non è stata riletta, quindi l&apos;invio non è verificato.</translation>
    </message>
    <message>
        <source>The verification was stopped before its end: the send is not verified.</source>
        <translation>La verifica è stata interrotta prima della fine: l&apos;invio non è verificato.</translation>
    </message>
    <message>
        <source>To undo the send, restore the register from the backup %s.</source>
        <translation>Per annullare l&apos;invio, ripristinare la cassa dal backup %s.</translation>
    </message>
    <message>
        <source>No backup was made before this send.</source>
        <translation>Prima di questo invio non è stato fatto alcun backup.</translation>
    </message>
    <message>
        <source>The differences lie outside the tables.</source>
        <translation>Le differenze sono al di fuori delle tabelle.</translation>
    </message>
    <message>
        <source>Restore register from backup</source>
        <translation>Ripristina la cassa da un backup</translation>
    </message>
    <message>
        <source>The register&apos;s memory will be replaced with the backup %s.
Do you want to continue?</source>
        <translation>La memoria della cassa verrà sostituita con il backup %s.
Continuare?</translation>
    </message>
    <message>
        <source>The document %s holds no image of a register&apos;s memory: it cannot be restored.</source>
        <translation>Il documento %s non contiene un&apos;immagine della memoria di una cassa: non può essere ripristinato.</translation>
    </message>
    <message>
        <source>The register was restored from the backup.</source>
        <translation>La cassa è stata ripristinata dal backup.</translation>
    </message>
    <message>
        <source>The backup %s is of a register of %s; this document talks to a register of %s.</source>
        <translation>Il backup %s è di una cassa %s; questo documento comunica con una cassa %s.</translation>
    </message>
    <message>
        <source>The register&apos;s memory may be partly written: restore it again from the backup %s.</source>
        <translation>La memoria della cassa potrebbe essere scritta solo in parte: ripristinarla di nuovo dal backup %s.</translation>
    </message>
    <message>
        <source>backup and send</source>
        <translation>backup e invio</translation>
    </message>
    <message>
        <source>backup, send and verification</source>
        <translation>backup, invio e verifica</translation>
    </message>
    <message>
        <source>send and verification</source>
        <translation>invio e verifica</translation>
    </message>
    <message>
        <source>The register already holds this image byte for byte: nothing was written.</source>
        <translation>La cassa contiene già questa immagine byte per byte: non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>Blocks to write: %d of %d (%s).</source>
        <translation>Blocchi da scrivere: %d di %d (%s).</translation>
    </message>
    <message>
        <source>The send stopped at block %d; blocks written before it: %s.</source>
        <translation>L&apos;invio si è fermato al blocco %d; blocchi scritti prima: %s.</translation>
    </message>
</context>
<context>
    <name>SendPreviewDialog</name>
    <message>
        <source>Table, record and field</source>
        <translation>Tabella, record e campo</translation>
    </message>
    <message>
        <source>In the register</source>
        <translation>Nella cassa</translation>
    </message>
    <message>
        <source>After the send</source>
        <translation>Dopo l&apos;invio</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>(the table)</source>
        <translation>(la tabella)</translation>
    </message>
    <message>
        <source>present</source>
        <translation>presente</translation>
    </message>
    <message>
        <source>absent</source>
        <translation>assente</translation>
    </message>
    <message>
        <source>records</source>
        <translation>record</translation>
    </message>
</context>
<context>
    <name>SerialStrings</name>
    <message>
        <source>Serial port %s does not exist.</source>
        <translation>La porta seriale %s non esiste.</translation>
    </message>
    <message>
        <source>Serial port %s is in use by another program.</source>
        <translation>La porta seriale %s è usata da un altro programma.</translation>
    </message>
    <message>
        <source>Serial port %s cannot be opened: %s.</source>
        <translation>La porta seriale %s non può essere aperta: %s.</translation>
    </message>
    <message>
        <source>Serial port %s has no device behind it.</source>
        <translation>La porta seriale %s non ha alcun dispositivo collegato.</translation>
    </message>
    <message>
        <source>%s is not a serial port.</source>
        <translation>%s non è una porta seriale.</translation>
    </message>
    <message>
        <source>No permission to open serial port %s (the user may need to join the port&apos;s group, often &quot;dialout&quot;).</source>
        <translation>Nessun permesso per aprire la porta seriale %s (l&apos;utente potrebbe dover entrare nel gruppo della porta, spesso &quot;dialout&quot;).</translation>
    </message>
    <message>
        <source>No permission to open serial port %s: %s is kept for the administrator (group &quot;root&quot;, mode %s). Ask the administrator to give it to a group of users, such as &quot;dialout&quot;.</source>
        <translation>Nessun permesso per aprire la porta seriale %s: %s è riservata all&apos;amministratore (gruppo &quot;root&quot;, modo %s). Chiedere all&apos;amministratore di assegnarla a un gruppo di utenti, come &quot;dialout&quot;.</translation>
    </message>
    <message>
        <source>No permission to open serial port %s: %s does not let its group &quot;%s&quot; read and write it (mode %s). Ask the administrator to allow it.</source>
        <translation>Nessun permesso per aprire la porta seriale %s: %s non permette al suo gruppo &quot;%s&quot; di leggerla e scriverla (modo %s). Chiedere all&apos;amministratore di consentirlo.</translation>
    </message>
    <message>
        <source>No permission to open serial port %s: user &quot;%s&quot; is in the group &quot;%s&quot; of %s, and the system still refuses it. Ask the administrator.</source>
        <translation>Nessun permesso per aprire la porta seriale %s: l&apos;utente &quot;%s&quot; è nel gruppo &quot;%s&quot; di %s, e il sistema la rifiuta comunque. Chiedere all&apos;amministratore.</translation>
    </message>
    <message>
        <source>No permission to open serial port %s: user &quot;%s&quot; has joined the group &quot;%s&quot; of %s, but this session started before. Log out and back in (or start the program from &quot;newgrp %s&quot;).</source>
        <translation>Nessun permesso per aprire la porta seriale %s: l&apos;utente &quot;%s&quot; è entrato nel gruppo &quot;%s&quot; di %s, ma questa sessione è iniziata prima. Uscire e rientrare (o avviare il programma da &quot;newgrp %s&quot;).</translation>
    </message>
    <message>
        <source>No permission to open serial port %s: %s belongs to the group &quot;%s&quot;, and user &quot;%s&quot; is not in it. Join it with &quot;sudo usermod -aG %s %s&quot;, then log out and back in.</source>
        <translation>Nessun permesso per aprire la porta seriale %s: %s appartiene al gruppo &quot;%s&quot;, e l&apos;utente &quot;%s&quot; non ne fa parte. Entrarvi con &quot;sudo usermod -aG %s %s&quot;, poi uscire e rientrare.</translation>
    </message>
</context>
<context>
    <name>TableFileCommands</name>
    <message>
        <source>Export table</source>
        <translation>Esporta tabella</translation>
    </message>
    <message>
        <source>Exported %1 to %2</source>
        <translation>Esportata %1 in %2</translation>
    </message>
    <message>
        <source>Import table</source>
        <translation>Importa tabella</translation>
    </message>
    <message>
        <source>Imported %1 %2 into %3 (%4 changed) from %5</source>
        <translation>Importati %1 %2 in %3 (%4 modificati) da %5</translation>
    </message>
    <message>
        <source>Nothing was imported: 1 problem.</source>
        <translation>Non è stato importato nulla: 1 problema.</translation>
    </message>
    <message>
        <source>Nothing was imported: %1 problems.</source>
        <translation>Non è stato importato nulla: %1 problemi.</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... e altri %1.</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>Importa %1</translation>
    </message>
</context>
<context>
    <name>TableGrid</name>
    <message>
        <source>Text in any column</source>
        <translation>Testo in qualsiasi colonna</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtro:</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 record</translation>
    </message>
    <message>
        <source>%1 of %2 records</source>
        <translation>%1 di %2 record</translation>
    </message>
</context>
<context>
    <name>TableGridModel</name>
    <message>
        <source>Edit %1, %2</source>
        <translation>Modifica %1, %2</translation>
    </message>
    <message>
        <source>the register is being read or written</source>
        <translation>la cassa è in lettura o in scrittura</translation>
    </message>
    <message>
        <source>outside the table</source>
        <translation>fuori dalla tabella</translation>
    </message>
    <message>
        <source>a record keeps its number</source>
        <translation>un record mantiene il suo numero</translation>
    </message>
    <message>
        <source>
... and %1 more.</source>
        <translation>
... e altri %1.</translation>
    </message>
    <message>
        <source>%1: the table refused 1 cell.</source>
        <translation>%1: la tabella ha rifiutato 1 cella.</translation>
    </message>
    <message>
        <source>%1: the table refused %2 cells.</source>
        <translation>%1: la tabella ha rifiutato %2 celle.</translation>
    </message>
</context>
<context>
    <name>TableGridView</name>
    <message>
        <source>Nothing was pasted: a block of %1 x %2 cells does not fit from %3, %4, where the grid has %5 x %6 cells left.</source>
        <translation>Nulla è stato incollato: un blocco di %1 x %2 celle non entra a partire da %3, %4, dove la griglia ha ancora %5 x %6 celle.</translation>
    </message>
    <message>
        <source>Paste %1 cells</source>
        <translation>Incolla %1 celle</translation>
    </message>
    <message>
        <source>Nothing was pasted</source>
        <translation>Nulla è stato incollato</translation>
    </message>
    <message>
        <source>Clear %1 cells</source>
        <translation>Cancella %1 celle</translation>
    </message>
    <message>
        <source>Nothing was cleared</source>
        <translation>Nulla è stato cancellato</translation>
    </message>
</context>
<context>
    <name>TillmateView</name>
    <message>
        <source>Register console</source>
        <translation>Console della cassa</translation>
    </message>
    <message>
        <source>Load Nvram from Kx400</source>
        <translation>Carica NVram dal Kx400</translation>
    </message>
    <message>
        <source>Send Nvram to Kx400</source>
        <translation>Invia NVram al Kx400</translation>
    </message>
    <message>
        <source>Stop Load/Send</source>
        <translation>Ferma carica/invio</translation>
    </message>
    <message>
        <source>Upgrade Kx400</source>
        <translation>Aggiorna Kx400</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>Attiva/Disattiva</translation>
    </message>
    <message>
        <source>Autoset baud rate 38400 bps</source>
        <translation>Imposta automaticamente 38400 bps</translation>
    </message>
    <message>
        <source>Backup before send</source>
        <translation>Backup prima dell&apos;invio</translation>
    </message>
    <message>
        <source>Verify after send</source>
        <translation>Verifica dopo l&apos;invio</translation>
    </message>
    <message>
        <source>Verify all memory</source>
        <translation>Verifica tutta la memoria</translation>
    </message>
    <message>
        <source>Read the register&apos;s whole memory back after a send, not only the blocks written</source>
        <translation>Dopo un invio rilegge tutta la memoria della cassa, non solo i blocchi scritti</translation>
    </message>
    <message>
        <source>Safe send</source>
        <translation>Invio sicuro</translation>
    </message>
    <message>
        <source>No time read</source>
        <translation>Ora non letta</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Imposta</translation>
    </message>
    <message>
        <source>Data and time for Kx400</source>
        <translation>Data e ora del Kx400</translation>
    </message>
    <message>
        <source>Comunication port not init.</source>
        <translation>Porta di comunicazione non inizializzata.</translation>
    </message>
    <message>
        <source>Comunication selected port</source>
        <translation>Porta di comunicazione selezionata</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>Nazionalità</translation>
    </message>
    <message>
        <source>Active Thread...</source>
        <translation>Processo attivo...</translation>
    </message>
    <message>
        <source>Bank transfert</source>
        <translation>Trasferimento blocco</translation>
    </message>
    <message>
        <source>Thread data flus</source>
        <translation>Flusso dati del processo</translation>
    </message>
    <message>
        <source>Load Nvr from Kx400</source>
        <translation>Caricamento NVR dal Kx400</translation>
    </message>
    <message>
        <source>Send Nvr to Kx400</source>
        <translation>Invio NVR al Kx400</translation>
    </message>
    <message>
        <source>Kx400 upgrade firmware</source>
        <translation>Aggiornamento firmware Kx400</translation>
    </message>
    <message>
        <source>No active thread...</source>
        <translation>Nessun processo attivo...</translation>
    </message>
    <message>
        <source>Show the register console</source>
        <translation>Mostra la console della cassa</translation>
    </message>
    <message>
        <source>Fold the register console away</source>
        <translation>Nascondi la console della cassa</translation>
    </message>
</context>
<context>
    <name>TillmateViewGrid</name>
    <message>
        <source>Form</source>
        <translation>Scheda</translation>
    </message>
    <message>
        <source>One record at a time on the pages</source>
        <translation>Un record alla volta nelle pagine</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>The record tables as grids (Ctrl+G)</source>
        <translation>Le tabelle di record come griglie (Ctrl+G)</translation>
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
        <translation>Impossibile sincronizzare il segnale CTS. Spegnere il Kx400 e riprovare.</translation>
    </message>
    <message>
        <source>Data and time are succesfully initialized.</source>
        <translation>Data e ora impostate correttamente.</translation>
    </message>
    <message>
        <source>Set Data/Time</source>
        <translation>Imposta data/ora</translation>
    </message>
    <message>
        <source>General error on CTS data signal. Data transfert process aborted.</source>
        <translation>Errore generale sul segnale CTS. Trasferimento dati annullato.</translation>
    </message>
    <message>
        <source>It is impossible to comunicate with the Kx400 device from this document nationality version.\The document nationality version and the Kx400 nationality version must be equal.</source>
        <translation>Impossibile comunicare con il Kx400 dalla versione nazionale di questo documento.\La versione nazionale del documento e quella del Kx400 devono essere uguali.</translation>
    </message>
    <message>
        <source>Error on GSI detection phase.
The device value returned %d is different from configuration file value %d.</source>
        <translation>Errore nel riconoscimento GSI.
Il valore %d restituito dal dispositivo è diverso dal valore %d del file di configurazione.</translation>
    </message>
    <message>
        <source>Load data from Kx400</source>
        <translation>Caricamento dati dal Kx400</translation>
    </message>
    <message>
        <source>Load NVRam operation is will to begin. Do you want to continue?</source>
        <translation>Sta per iniziare il caricamento della NVRam. Continuare?</translation>
    </message>
    <message>
        <source>Error on read the number of total addres into Kx400.</source>
        <translation>Errore nella lettura del numero totale di indirizzi del Kx400.</translation>
    </message>
    <message>
        <source>Command for load address from Kx400 aborted!</source>
        <translation>Comando di caricamento indirizzi dal Kx400 annullato!</translation>
    </message>
    <message>
        <source>It is not possible to allocate the necessary Pc ram memory space for load data from Kx400.</source>
        <translation>Non è possibile allocare nel PC la memoria necessaria per caricare i dati dal Kx400.</translation>
    </message>
    <message>
        <source>Memory allocated too many small for data read from KX400.
Operation aborted.</source>
        <translation>Memoria allocata troppo piccola per i dati letti dal Kx400.
Operazione annullata.</translation>
    </message>
    <message>
        <source>Data line not ready. CTS status error.</source>
        <translation>Linea dati non pronta. Errore di stato CTS.</translation>
    </message>
    <message>
        <source>Checksum error. Operation abort!</source>
        <translation>Errore di checksum. Operazione annullata!</translation>
    </message>
    <message>
        <source>Stop load data process</source>
        <translation>Interrompi il caricamento dati</translation>
    </message>
    <message>
        <source>Do you want to break the load data process from Kx400?</source>
        <translation>Interrompere il caricamento dei dati dal Kx400?</translation>
    </message>
    <message>
        <source>An error was occurred during the load data process.
The operation aborted.</source>
        <translation>Si è verificato un errore durante il caricamento dei dati.
L&apos;operazione è stata annullata.</translation>
    </message>
    <message>
        <source>Load data from Kx400 succesfully completed.</source>
        <translation>Caricamento dei dati dal Kx400 completato con successo.</translation>
    </message>
    <message>
        <source>The data read from the Kx400 do not make a valid document (its address index does not suit them). The document was not changed.</source>
        <translation>I dati letti dal Kx400 non formano un documento valido (il suo indice degli indirizzi non corrisponde). Il documento non è stato modificato.</translation>
    </message>
    <message>
        <source>Send data to Kx400</source>
        <translation>Invio dati al Kx400</translation>
    </message>
    <message>
        <source>Send NVram operation is will to begin.
This operation will move the data present into document inside to your Kx400 device.
Every data present into Kx400 will be replaced with the data document.
Do you want to continue?</source>
        <translation>Sta per iniziare l&apos;invio della NVram.
Questa operazione trasferisce i dati del documento nel Kx400.
Tutti i dati presenti nel Kx400 saranno sostituiti dai dati del documento.
Continuare?</translation>
    </message>
    <message>
        <source>Error on setting the baud rate at 38400 bps, the process abort!
Tray again. Disable the autoset baud rate detection.</source>
        <translation>Errore nell&apos;impostazione della velocità a 38400 bps, processo annullato!
Riprovare disattivando l&apos;impostazione automatica della velocità.</translation>
    </message>
    <message>
        <source>Stop send data process</source>
        <translation>Interrompi l&apos;invio dati</translation>
    </message>
    <message>
        <source>You can break the send data process from Kx400. If You break this operation remember that You must complete the send data process before to use the Kx400. If the send data process is non complete and Yuo use your device, it is possible that: every Kx400 data can be loss.
 Do you want to break the send data process from Kx400?</source>
        <translation>È possibile interrompere l&apos;invio dei dati al Kx400. Se si interrompe, ricordarsi di completare l&apos;invio prima di usare il Kx400. Se l&apos;invio non è completo e si usa il dispositivo, tutti i dati del Kx400 possono andare persi.
 Interrompere l&apos;invio dei dati al Kx400?</translation>
    </message>
    <message>
        <source>Error on comunication port. This device not return at 9600 baud.
Operation abort!</source>
        <translation>Errore sulla porta di comunicazione. Il dispositivo non torna a 9600 baud.
Operazione annullata!</translation>
    </message>
    <message>
        <source>An error was occurred during the send data process.
The operation aborted.</source>
        <translation>Si è verificato un errore durante l&apos;invio dei dati.
L&apos;operazione è stata annullata.</translation>
    </message>
    <message>
        <source>Send data from Kx400 succesfully completed.</source>
        <translation>Invio dei dati al Kx400 completato con successo.</translation>
    </message>
    <message>
        <source>Kx400 Baud rate is: %d, but  Comunication Pc port baud rate is: %d! Comunication process aborted</source>
        <translation>La velocità del Kx400 è %d, ma quella della porta del PC è %d! Comunicazione annullata</translation>
    </message>
    <message>
        <source>The your Kx400 firmware is very old.
Plese upgrade your device with a new firmware version.</source>
        <translation>Il firmware del Kx400 è molto vecchio.
Aggiornare il dispositivo con una nuova versione del firmware.</translation>
    </message>
    <message>
        <source>The Kx400 firmware is too many new for this program release.
This program could not be enabled to menage right the Kx400 data.
Do you want to continue anyhow?</source>
        <translation>Il firmware del Kx400 è troppo recente per questa versione del programma.
Il programma potrebbe non gestire correttamente i dati del Kx400.
Continuare comunque?</translation>
    </message>
    <message>
        <source>The Kx400 data are not manage by this software version.
This firmware version is not manage by this program version.
Thi operation is not possible!</source>
        <translation>I dati del Kx400 non sono gestiti da questa versione del software.
Questa versione del firmware non è gestita da questa versione del programma.
Operazione non possibile!</translation>
    </message>
    <message>
        <source>The release value get from the (%s) printer are not valid.
Veryfy if there are the general comunications problems.</source>
        <translation>Il valore di release letto dalla stampante (%s) non è valido.
Verificare eventuali problemi di comunicazione.</translation>
    </message>
    <message>
        <source>Thr document data is not compatible with the Kx400 firmware release.
The operation aborted!</source>
        <translation>I dati del documento non sono compatibili con la release del firmware del Kx400.
Operazione annullata!</translation>
    </message>
    <message>
        <source>Upgrade Kx400</source>
        <translation>Aggiorna Kx400</translation>
    </message>
    <message>
        <source>The upgrade process is stopped by user.</source>
        <translation>Aggiornamento interrotto dall&apos;utente.</translation>
    </message>
    <message>
        <source>The release value: %s returned by the device is not a valid format value. The device is bad or You have a problem on the serial comunication port.</source>
        <translation>Il valore di release %s restituito dal dispositivo non ha un formato valido. Il dispositivo è guasto o c&apos;è un problema sulla porta seriale.</translation>
    </message>
    <message>
        <source>You are still to upgrade your device witch an old firmware version (%s). The current release version of firmware is: %s. Do you want to continue this operation?</source>
        <translation>Si sta per aggiornare il dispositivo con una versione di firmware vecchia (%s). La release attuale del firmware è: %s. Continuare l&apos;operazione?</translation>
    </message>
    <message>
        <source>The upgrade operation will reset every data into non volatile ram. Before the upgrade operation print out the differrend invoice (if this option is enable).
 Also print out the day report.
If it is necessary get a backup of data into your device.</source>
        <translation>L&apos;aggiornamento azzera tutti i dati della memoria non volatile. Prima dell&apos;aggiornamento stampare le fatture differite (se l&apos;opzione è attiva).
 Stampare anche la chiusura giornaliera.
Se necessario, fare un backup dei dati del dispositivo.</translation>
    </message>
    <message>
        <source>File: %s for upgrade operation not open. Verify if this file is in use by another process.</source>
        <translation>File di aggiornamento %s non aperto. Verificare che non sia in uso da un altro processo.</translation>
    </message>
    <message>
        <source>Is not possible to load the %d esim upgrade bank flash into Pc memory. Dinamic allocation process failed.</source>
        <translation>Impossibile caricare nella memoria del PC il banco flash %d dell&apos;aggiornamento. Allocazione dinamica fallita.</translation>
    </message>
    <message>
        <source>Not all file: %s for upgrade firmware is load into Pc ram. Operation aborted!</source>
        <translation>Il file di aggiornamento %s non è stato caricato interamente nella memoria del PC. Operazione annullata!</translation>
    </message>
    <message>
        <source>Not all file %s is load on Pc Ram. Load %d byte instead %d.</source>
        <translation>Il file %s non è stato caricato interamente nella memoria del PC. Caricati %d byte invece di %d.</translation>
    </message>
    <message>
        <source>Decoded operation failed. Operation aborted!</source>
        <translation>Decodifica fallita. Operazione annullata!</translation>
    </message>
    <message>
        <source>You have ended the upgrade operation. Remember that: reset your KX400 (tour-off and tour-on the device).</source>
        <translation>Aggiornamento terminato. Ricordarsi di riavviare il Kx400 (spegnere e riaccendere il dispositivo).</translation>
    </message>
    <message>
        <source>Error checksum. Operation aborted!</source>
        <translation>Errore di checksum. Operazione annullata!</translation>
    </message>
    <message>
        <source>Bank not delet or not programmed. Operation Aborted!</source>
        <translation>Banco non cancellato o non programmato. Operazione annullata!</translation>
    </message>
    <message>
        <source>Default case. Generic comunication problem. Operation aborted!</source>
        <translation>Caso non previsto. Problema generico di comunicazione. Operazione annullata!</translation>
    </message>
    <message>
        <source>Upgrade operation succesfully completed.</source>
        <translation>Aggiornamento completato con successo.</translation>
    </message>
    <message>
        <source>Upgrade operation not succesfully completed.</source>
        <translation>Aggiornamento non completato.</translation>
    </message>
    <message>
        <source>The %d bank flash was programmed but the Kx400 does not answer any more.
Reset your KX400 (tour-off and tour-on the device) and upgrade it again.</source>
        <translation>Il banco flash %d è stato programmato ma il Kx400 non risponde più.
Riavviare il Kx400 (spegnere e riaccendere il dispositivo) e ripetere l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>The transfer was not completed.</source>
        <translation>Il trasferimento non è stato completato.</translation>
    </message>
    <message>
        <source>Nothing was loaded and the document was not changed. Connect the Kx400 again and load again.</source>
        <translation>Non è stato caricato nulla e il documento non è stato modificato. Ricollegare il Kx400 e ripetere il caricamento.</translation>
    </message>
    <message>
        <source>The register&apos;s memory may be partly written; send again.</source>
        <translation>La memoria della cassa potrebbe essere scritta solo in parte; ripetere l&apos;invio.</translation>
    </message>
    <message>
        <source>The register&apos;s firmware may be partly written: reset your KX400 (tour-off and tour-on the device) and upgrade it again.</source>
        <translation>Il firmware della cassa potrebbe essere scritto solo in parte: riavviare il Kx400 (spegnere e riaccendere il dispositivo) e ripetere l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>The register&apos;s clock was not read or set.</source>
        <translation>L&apos;orologio della cassa non è stato letto né impostato.</translation>
    </message>
    <message>
        <source>The Kx400 clock reads %s after it was set to %s.
The clock was not set.</source>
        <translation>L&apos;orologio del Kx400 segna %s dopo essere stato impostato a %s.
L&apos;orologio non è stato impostato.</translation>
    </message>
    <message>
        <source>The Kx400 clock now reads %s.</source>
        <translation>L&apos;orologio del Kx400 ora segna %s.</translation>
    </message>
    <message>
        <source>about %ld seconds at %lu baud</source>
        <translation>circa %ld secondi a %lu baud</translation>
    </message>
    <message>
        <source>about %ld minute at %lu baud</source>
        <translation>circa %ld minuto a %lu baud</translation>
    </message>
    <message>
        <source>about %ld minutes at %lu baud</source>
        <translation>circa %ld minuti a %lu baud</translation>
    </message>
    <message>
        <source>Expected duration: %s.</source>
        <translation>Durata prevista: %s.</translation>
    </message>
    <message>
        <source>Expected duration: %s (%s).</source>
        <translation>Durata prevista: %s (%s).</translation>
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
        <translation>Uso: tillmate [OPZIONI] [FILE.kxn]
Programma il registratore di cassa fiscale Kx400 da una porta seriale: ne carica la memoria
in un documento, la modifica tabella per tabella, la rinvia, imposta l&apos;orologio e aggiorna
il firmware.

Opzioni:
  FILE.kxn                    apre questo documento all&apos;avvio
  -p, --print FILE.kxn        stampa il documento sulla stampante corrente ed esce
  --install-settings DIR      scrive le impostazioni dell&apos;installazione in DIR ed esce
  --help-file NOME            con --install-settings: il file della guida in DIR
                              (predefinito Tillmate.html)
  --set-dump-password         legge dallo standard input una nuova password per il dump
                              della NVRAM ed esce
  --version                   stampa la versione ed esce
  -h, --help                  stampa questo aiuto ed esce

Il primo avvio di un Tillmate installato scrive le impostazioni dell&apos;installazione in cui
si trova. Log, file di debug e dump vanno in ~/.local/share/Tillmate quando la cartella
d&apos;installazione è di sola lettura. Sono accettate anche le opzioni di Qt (-platform,
-style, ...).
</translation>
    </message>
</context>
</TS>
