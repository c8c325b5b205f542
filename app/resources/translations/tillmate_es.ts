<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Programming tool for the Velmar Kx400 fiscal cash register.
Loads, edits, saves and sends the register&apos;s programming over RS-232.
Velmar</source>
        <translation>Programa para programar la caja registradora fiscal Velmar Kx400.
Carga, modifica, guarda y envía la programación de la caja por RS-232.
Velmar</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
</context>
<context>
    <name>CDoubleWidthEdit</name>
    <message>
        <source>At most %1 characters, and a double-width character takes two: the line is full.</source>
        <translation>Como máximo %1 caracteres, y un carácter de doble ancho ocupa dos: la línea está llena.</translation>
    </message>
    <message>
        <source>Nothing can be typed or erased right after a double-width mark &apos;~&apos;.</source>
        <translation>Justo después de una marca de doble ancho &apos;~&apos; no se puede escribir ni borrar.</translation>
    </message>
</context>
<context>
    <name>CFilterEdit</name>
    <message>
        <source>This field takes no typing.</source>
        <translation>En este campo no se puede escribir.</translation>
    </message>
    <message>
        <source>The register cannot print &quot;%1&quot;: it was left out.</source>
        <translation>La caja no puede imprimir &quot;%1&quot;: se ha omitido.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not allowed here.</source>
        <translation>&quot;%1&quot; no está permitido aquí.</translation>
    </message>
    <message>
        <source>Press the key once for each character.</source>
        <translation>Pulse la tecla una vez por cada carácter.</translation>
    </message>
    <message>
        <source>At most %1 characters: the field is full.</source>
        <translation>Como máximo %1 caracteres: el campo está lleno.</translation>
    </message>
    <message>
        <source>Not pasted: &quot;%1&quot;.</source>
        <translation>No pegado: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Up and Down step whole numbers from %1 to %2.</source>
        <translation>Arriba y Abajo recorren los números enteros de %1 a %2.</translation>
    </message>
</context>
<context>
    <name>CNumberEdit</name>
    <message>
        <source>This number has no decimals.</source>
        <translation>Este número no tiene decimales.</translation>
    </message>
    <message>
        <source>Only digits, &apos;+&apos; and &apos;-&apos; go here.</source>
        <translation>Aquí solo van cifras, &apos;+&apos; y &apos;-&apos;.</translation>
    </message>
    <message>
        <source>The number already has its decimal separator.</source>
        <translation>El número ya tiene su separador decimal.</translation>
    </message>
    <message>
        <source>At most 1 decimal: the number is complete.</source>
        <translation>Como máximo 1 decimal: el número está completo.</translation>
    </message>
    <message>
        <source>At most %1 decimals: the number is complete.</source>
        <translation>Como máximo %1 decimales: el número está completo.</translation>
    </message>
    <message>
        <source>Only digits, &apos;+&apos;, &apos;-&apos; and one &apos;.&apos; or &apos;,&apos; go here.</source>
        <translation>Aquí solo van cifras, &apos;+&apos;, &apos;-&apos; y un único &apos;.&apos; o &apos;,&apos;.</translation>
    </message>
</context>
<context>
    <name>ClipboardCommands</name>
    <message>
        <source>Paste document</source>
        <translation>Pegar documento</translation>
    </message>
    <message>
        <source>Paste sheet</source>
        <translation>Pegar ficha</translation>
    </message>
</context>
<context>
    <name>ClipboardStrings</name>
    <message>
        <source>Source data type not valid for this operation.</source>
        <translation>El tipo de los datos de origen no es válido para esta operación.</translation>
    </message>
    <message>
        <source>Data destination no valid. Copy operation not possible.</source>
        <translation>Destino de los datos no válido. No se puede copiar.</translation>
    </message>
    <message>
        <source>Past operation is possible only between document with same nationality!
Operation not possible!</source>
        <translation>¡Solo se puede pegar entre documentos de la misma nacionalidad!
¡Operación no posible!</translation>
    </message>
    <message>
        <source>It is not possible to copy data from a document version most recently to a document version minus recently.</source>
        <translation>No se pueden copiar datos de una versión de documento más reciente a una más antigua.</translation>
    </message>
    <message>
        <source>The Nvr stored into origin document is not compatible with the Nvr of destination document.
It will not transfert.
If you have a recording invoice option enable, the recording invoice buffer will be save.</source>
        <translation>La NVR del documento de origen no es compatible con la NVR del documento de destino.
No se transferirá.
Si la opción de registro de facturas está activa, se conservará el búfer de registro de facturas.</translation>
    </message>
    <message>
        <source>The Nvr stored into origin document is not compatible with the Nvr of destination document.
It will not transfert.</source>
        <translation>La NVR del documento de origen no es compatible con la NVR del documento de destino.
No se transferirá.</translation>
    </message>
    <message>
        <source>Verify if the change euro value is correctly pasted.</source>
        <translation>Compruebe que el valor del cambio euro se ha pegado correctamente.</translation>
    </message>
    <message>
        <source>The data on the clipboard cannot be pasted: %s.
The document is left as it was.</source>
        <translation>Los datos del portapapeles no se pueden pegar: %s.
El documento queda como estaba.</translation>
    </message>
    <message>
        <source>Conventions can be pasted only between documents of the same version!
Operation not possible!</source>
        <translation>¡Los convenios solo se pueden pegar entre documentos de la misma versión!
¡Operación no posible!</translation>
    </message>
    <message>
        <source>the clipboard no longer holds the data of the last copy</source>
        <translation>el portapapeles ya no contiene los datos de la última copia</translation>
    </message>
    <message>
        <source>Paste the whole document from the clipboard into this document?
It replaces every table, the options, the receipt heading and the Nvr image of this document; its cover stays as it is.
Yes pastes, No leaves the document as it is.</source>
        <translation>¿Pegar el documento completo del portapapeles en este documento?
Sustituye todas las tablas, las opciones, el encabezado del ticket y la imagen NVR de este documento; su portada queda como está.
Sí pega, No deja el documento como está.</translation>
    </message>
    <message>
        <source>The clipboard holds the table of the &quot;%s&quot; page, and another page is on show.
Paste it into the &quot;%s&quot; page of this document?</source>
        <translation>El portapapeles contiene la tabla de la página &quot;%s&quot; y se muestra otra página.
¿Pegarla en la página &quot;%s&quot; de este documento?</translation>
    </message>
    <message>
        <source>The clipboard holds the table of the &quot;%s&quot; page, which this document does not have.
Nothing was pasted.</source>
        <translation>El portapapeles contiene la tabla de la página &quot;%s&quot;, que este documento no tiene.
No se ha pegado nada.</translation>
    </message>
</context>
<context>
    <name>ColumnTitles</name>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Departements</source>
        <translation>Departamentos</translation>
    </message>
    <message>
        <source>Description 1</source>
        <translation>Descripción 1</translation>
    </message>
    <message>
        <source>Description 2</source>
        <translation>Descripción 2</translation>
    </message>
    <message>
        <source>Price 1</source>
        <translation>Precio 1</translation>
    </message>
    <message>
        <source>Price 2</source>
        <translation>Precio 2</translation>
    </message>
    <message>
        <source>Max amount</source>
        <translation>Importe máximo</translation>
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
        <translation>Venta única</translation>
    </message>
    <message>
        <source>Plu</source>
        <translation>PLU</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Depart Number</source>
        <translation>Número de departamento</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Company head</source>
        <translation>Razón social</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>C.F./P.VAT</source>
        <translation>NIF/CIF</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>VAT Code</source>
        <translation>Código de IVA</translation>
    </message>
    <message>
        <source>Society</source>
        <translation>Sociedad</translation>
    </message>
    <message>
        <source>Society head</source>
        <translation>Razón social</translation>
    </message>
    <message>
        <source>Unconditional discound [%]</source>
        <translation>Descuento incondicional [%]</translation>
    </message>
    <message>
        <source>Convention</source>
        <translation>Convenio</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>VAT Rate</source>
        <translation>Tipo de IVA</translation>
    </message>
    <message>
        <source>Rate [%]</source>
        <translation>Tipo [%]</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modificador</translation>
    </message>
    <message>
        <source>Value [%]</source>
        <translation>Valor [%]</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Name and surname</source>
        <translation>Nombre y apellidos</translation>
    </message>
    <message>
        <source>Receipt heading</source>
        <translation>Encabezado del ticket</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Caracteres</translation>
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
        <translation>Demasiados caracteres en el campo.</translation>
    </message>
    <message>
        <source>The last char insert is not valid.</source>
        <translation>El último carácter introducido no es válido.</translation>
    </message>
    <message>
        <source>Erro on the CF or PI code inserted.</source>
        <translation>Error en el NIF o CIF introducido.</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>
Imposibile trovare parola chiave:</source>
        <translation>
No se encuentra la palabra clave:</translation>
    </message>
    <message>
        <source> verificare integrità file di configurazione: </source>
        <translation> compruebe la integridad del archivo de configuración: </translation>
    </message>
    <message>
        <source>
Dati errati in file di configurazione: %s. Non trovato parola chiave %s. Impossibile caricare dati di configurazione stampante.</source>
        <translation>
Datos erróneos en el archivo de configuración: %s. No se encuentra la palabra clave %s. No se puede cargar la configuración de la impresora.</translation>
    </message>
    <message>
        <source>Errore dati in file di configurazione</source>
        <translation>Error de datos en el archivo de configuración</translation>
    </message>
    <message>
        <source>
File di configurazione: %s non aperto. Impossibile caricare dati di configurazione stampante.</source>
        <translation>
Archivo de configuración: %s no abierto. No se puede cargar la configuración de la impresora.</translation>
    </message>
    <message>
        <source>
File di debug per CfgFilesApp: %s non aperto. Impossibile caricare dati di configurazione stampante.</source>
        <translation>
Archivo de depuración de CfgFilesApp: %s no abierto. No se puede cargar la configuración de la impresora.</translation>
    </message>
    <message>
        <source>Errore apertura file di debug</source>
        <translation>Error al abrir el archivo de depuración</translation>
    </message>
    <message>
        <source>VlConv</source>
        <translation>VlConv</translation>
    </message>
    <message>
        <source>Configuration file %s not open.</source>
        <translation>Archivo de configuración %s no abierto.</translation>
    </message>
    <message>
        <source>Configuration file %s has no valid data.</source>
        <translation>El archivo de configuración %s no contiene datos válidos.</translation>
    </message>
    <message>
        <source>Debug file %s not open.</source>
        <translation>Archivo de depuración %s no abierto.</translation>
    </message>
    <message>
        <source>Bad size for command %s.  Verify integrity of configuration file %s.</source>
        <translation>Tamaño erróneo del comando %s. Compruebe la integridad del archivo de configuración %s.</translation>
    </message>
    <message>
        <source>Impossible to load option %s. Verify integrity of configuration file %s.</source>
        <translation>No se puede cargar la opción %s. Compruebe la integridad del archivo de configuración %s.</translation>
    </message>
    <message>
        <source>Impossible to load key word %s. Verify integrity of configuration file %s.</source>
        <translation>No se puede cargar la palabra clave %s. Compruebe la integridad del archivo de configuración %s.</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DialogCurrency</name>
    <message>
        <source>Currency settings</source>
        <translation>Configuración de moneda</translation>
    </message>
    <message>
        <source>Currency type</source>
        <translation>Tipo de moneda</translation>
    </message>
    <message>
        <source>National currency</source>
        <translation>Moneda nacional</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>Integer/Decimal currency tipe</source>
        <translation>Moneda entera/decimal</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Entera</translation>
    </message>
    <message>
        <source>Set the right currency value.</source>
        <translation>Ajuste el valor correcto de la moneda.</translation>
    </message>
</context>
<context>
    <name>DialogInitDevice</name>
    <message>
        <source>Set the device comunication port.</source>
        <translation>Ajuste el puerto de comunicación del dispositivo.</translation>
    </message>
    <message>
        <source>Remember to</source>
        <translation>Recuerde</translation>
    </message>
    <message>
        <source>1) Tour On the device.</source>
        <translation>1) Encender el dispositivo.</translation>
    </message>
    <message>
        <source>2) Set the device comunication port option on serial pc port.</source>
        <translation>2) Ajustar la opción de puerto de comunicación del dispositivo en puerto serie del PC.</translation>
    </message>
    <message>
        <source>Do not show this message again.</source>
        <translation>No volver a mostrar este mensaje.</translation>
    </message>
</context>
<context>
    <name>DialogNationality</name>
    <message>
        <source>Select the Kx400 nationality version</source>
        <translation>Seleccione la versión nacional del Kx400</translation>
    </message>
    <message>
        <source>Nationality model</source>
        <translation>Modelo nacional</translation>
    </message>
    <message>
        <source>Nationality Selected</source>
        <translation>Nacionalidad seleccionada</translation>
    </message>
</context>
<context>
    <name>DialogNetworkPort</name>
    <message>
        <source>Type the address of the serial server, such as rfc2217://shop7.example:2000 or tcp://10.0.0.5:4001.</source>
        <translation>Escriba la dirección del servidor serie, por ejemplo rfc2217://shop7.example:2000 o tcp://10.0.0.5:4001.</translation>
    </message>
    <message>
        <source> is no network address: write rfc2217://HOST:PORT or tcp://HOST:PORT.</source>
        <translation> no es una dirección de red: escriba rfc2217://HOST:PUERTO o tcp://HOST:PUERTO.</translation>
    </message>
    <message>
        <source>Network port</source>
        <translation>Puerto de red</translation>
    </message>
    <message>
        <source>&amp;Address of the serial server:</source>
        <translation>&amp;Dirección del servidor serie:</translation>
    </message>
    <message>
        <source>rfc2217://HOST:PORT for ser2net or a device server that sets the line;
tcp://HOST:PORT for a raw server at its own speed (add ?baud=N).
Add ?cts=off for a server that reports no CTS.</source>
        <translation>rfc2217://HOST:PUERTO para ser2net o un servidor de dispositivos que ajusta la línea;
tcp://HOST:PUERTO para un servidor directo a su propia velocidad (añada ?baud=N).
Añada ?cts=off para un servidor que no informa del CTS.</translation>
    </message>
</context>
<context>
    <name>DialogOverlapped</name>
    <message>
        <source>Overlapped data option</source>
        <translation>Opción de superposición de datos</translation>
    </message>
    <message>
        <source>Check it if you want to overlapp the document data on the Kx400 data.
Not check it if you want display the Kx400 data.</source>
        <translation>Márquela para superponer los datos del documento a los del Kx400.
No la marque para mostrar los datos del Kx400.</translation>
    </message>
</context>
<context>
    <name>DialogPassword</name>
    <message>
        <source>Password </source>
        <translation>Contraseña </translation>
    </message>
    <message>
        <source>Insert password</source>
        <translation>Introduzca la contraseña</translation>
    </message>
</context>
<context>
    <name>DialogSelectUpgFl</name>
    <message>
        <source>Select file for upgrade operation</source>
        <translation>Seleccione el archivo de actualización</translation>
    </message>
    <message>
        <source>Default file name</source>
        <translation>Nombre de archivo predeterminado</translation>
    </message>
    <message>
        <source>Change file</source>
        <translation>Cambiar archivo</translation>
    </message>
    <message>
        <source>Velmar Printers Upgrade Files (*.psw)</source>
        <translation>Archivos de actualización de impresoras Velmar (*.psw)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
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
        <translation>No se ha detectado ningún puerto de comunicación en el sistema.
Compruebe que los puertos están bien configurados.</translation>
    </message>
</context>
<context>
    <name>DialogTableChoice</name>
    <message>
        <source>Receipt heading</source>
        <translation>Encabezado del ticket</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>&amp;Table:</source>
        <translation>&amp;Tabla:</translation>
    </message>
    <message>
        <source>Comma (,)</source>
        <translation>Coma (,)</translation>
    </message>
    <message>
        <source>Semicolon (;), as Italian, Spanish and French spreadsheets write it</source>
        <translation>Punto y coma (;), como lo escriben las hojas de cálculo italianas, españolas y francesas</translation>
    </message>
    <message>
        <source>Column &amp;titles beside the names</source>
        <translation>&amp;Títulos de columna junto a los nombres</translation>
    </message>
    <message>
        <source>The header reads &quot;Depart Number (department)&quot;; an import reads it too</source>
        <translation>La cabecera dice &quot;Depart Number (department)&quot;; una importación también la lee</translation>
    </message>
    <message>
        <source>CSV &amp;separator:</source>
        <translation>&amp;Separador CSV:</translation>
    </message>
</context>
<context>
    <name>DialogThreadStatus</name>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
</context>
<context>
    <name>DiaologSelectComPort</name>
    <message>
        <source>Select the system comunication port</source>
        <translation>Puerto de comunicación del sistema</translation>
    </message>
    <message>
        <source>Avaible port</source>
        <translation>Puertos disponibles</translation>
    </message>
    <message>
        <source>Selected port</source>
        <translation>Puerto seleccionado</translation>
    </message>
    <message>
        <source>The port to open: chosen above, or typed (a port no list shows, such as the /dev/pts path that kx400-sim prints, or a network address)</source>
        <translation>El puerto que se abrirá: elegido arriba o escrito (un puerto que ninguna lista muestra, como la ruta /dev/pts que imprime kx400-sim, o una dirección de red)</translation>
    </message>
    <message>
        <source>&amp;Network port...</source>
        <translation>Puerto de &amp;red...</translation>
    </message>
    <message>
        <source>A serial server on the network (ser2net, a device server): rfc2217://HOST:PORT or tcp://HOST:PORT</source>
        <translation>Un servidor serie en la red (ser2net, un servidor de dispositivos): rfc2217://HOST:PUERTO o tcp://HOST:PUERTO</translation>
    </message>
    <message>
        <source>Choose a port from the list, or type its name.</source>
        <translation>Elija un puerto de la lista o escriba su nombre.</translation>
    </message>
    <message>
        <source>Simulated Kx400 register</source>
        <translation>Caja Kx400 simulada</translation>
    </message>
    <message>
        <source>network port, used lately</source>
        <translation>puerto de red, usado recientemente</translation>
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
        <translation>Dirección no encontrada.</translation>
    </message>
    <message>
        <source>Debug file %s not open.</source>
        <translation>Archivo de depuración %s no abierto.</translation>
    </message>
    <message>
        <source>Memory allocation error! Impossible to create  invoice recording buffer. Close program (before store all data)!</source>
        <translation>¡Error de asignación de memoria! No se puede crear el búfer de registro de facturas. ¡Cierre el programa (tras guardar todos los datos)!</translation>
    </message>
    <message>
        <source>Invoice recording buffer is corrupted. This buffer is not copied into nvr of your Kx400.</source>
        <translation>El búfer de registro de facturas está dañado. No se copia en la NVR de su Kx400.</translation>
    </message>
    <message>
        <source>No free memory space for allocate data struct needed.
Document creation aborted!</source>
        <translation>No hay memoria libre para las estructuras de datos necesarias.
¡Creación del documento cancelada!</translation>
    </message>
    <message>
        <source>Impossible to allocate the ram space for the address data struct.
Reboot your Pc and try again.</source>
        <translation>No se puede asignar la memoria para la estructura de direcciones.
Reinicie el PC e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>It is not possible to allocate the necessary Pc ram memory space for load data from Kx400.</source>
        <translation>No se puede asignar en el PC la memoria necesaria para cargar los datos del Kx400.</translation>
    </message>
    <message>
        <source>The Load/Save data process is in running mode. Is not possible to close the Document when every process is running.
First close it and after close the docoment.</source>
        <translation>La carga/envío de datos está en curso. No se puede cerrar el documento mientras un proceso está activo.
Termine primero el proceso y luego cierre el documento.</translation>
    </message>
    <message>
        <source>NOT create succesfully file %s</source>
        <translation>Archivo %s NO creado</translation>
    </message>
    <message>
        <source>%s NOT succesfully activated</source>
        <translation>%s NO activado</translation>
    </message>
    <message>
        <source>File %s creato con successo</source>
        <translation>Archivo %s creado correctamente</translation>
    </message>
    <message>
        <source>Password errata</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>The document file %s cannot be read: %s.
The document is not opened.</source>
        <translation>El archivo de documento %s no se puede leer: %s.
El documento no se abre.</translation>
    </message>
    <message>
        <source>The document file %s cannot be saved: %s.
The file on disk is left as it was.</source>
        <translation>El archivo de documento %s no se puede guardar: %s.
El archivo del disco queda como estaba.</translation>
    </message>
    <message>
        <source>The file %s cannot be imported: %s.
The document is left as it was.</source>
        <translation>El archivo %s no se puede importar: %s.
El documento queda como estaba.</translation>
    </message>
    <message>
        <source>The nationality &quot;%s&quot; is not known.
The nationalities are ITALY, ENGLISH, SWEDISH, ESPANA, PORTUGAL and FRANCE.</source>
        <translation>La nacionalidad &quot;%s&quot; no se conoce.
Las nacionalidades son ITALY, ENGLISH, SWEDISH, ESPANA, PORTUGAL y FRANCE.</translation>
    </message>
    <message>
        <source>A *.kxd file can be imported only into a new ITALY document.</source>
        <translation>Un archivo *.kxd solo se puede importar en un documento ITALY nuevo.</translation>
    </message>
    <message>
        <source>No save</source>
        <translation>No guardado</translation>
    </message>
    <message>
        <source>Note..</source>
        <translation>Nota..</translation>
    </message>
    <message>
        <source>the VAT rate %s %% is outside 0 to 100 %%</source>
        <translation>el tipo de IVA %s %% está fuera de 0 a 100 %%</translation>
    </message>
    <message>
        <source>the price %s is greater than maxAmount %s</source>
        <translation>el precio %s supera el importe máximo %s</translation>
    </message>
    <message>
        <source>a department with a price needs a description (description1)</source>
        <translation>un departamento con precio necesita una descripción (descripción 1)</translation>
    </message>
    <message>
        <source>a PLU with a price needs a description</source>
        <translation>un PLU con precio necesita una descripción</translation>
    </message>
    <message>
        <source>department %lld is not one of the document&apos;s %d department (0 is none)</source>
        <translation>el departamento %lld no es un departamento del documento, que tiene %d (0 es ninguno)</translation>
    </message>
    <message>
        <source>department %lld is not one of the document&apos;s %d departments (0 is none)</source>
        <translation>el departamento %lld no es uno de los %d departamentos del documento (0 es ninguno)</translation>
    </message>
</context>
<context>
    <name>DocumentReport</name>
    <message>
        <source>Kx400 programming - %1</source>
        <translation>Programación del Kx400 - %1</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>Nacionalidad</translation>
    </message>
    <message>
        <source>Data version</source>
        <translation>Versión de los datos</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>(not saved)</source>
        <translation>(sin guardar)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creado</translation>
    </message>
    <message>
        <source>Last saved</source>
        <translation>Último guardado</translation>
    </message>
    <message>
        <source>Register data</source>
        <translation>Datos de la caja</translation>
    </message>
    <message>
        <source>Loaded from the Kx400</source>
        <translation>Cargados desde el Kx400</translation>
    </message>
    <message>
        <source>Not loaded</source>
        <translation>No cargados</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>VAT rates</source>
        <translation>Tipos de IVA</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Departamentos</translation>
    </message>
    <message>
        <source>Description 1</source>
        <translation>Descripción 1</translation>
    </message>
    <message>
        <source>Description 2</source>
        <translation>Descripción 2</translation>
    </message>
    <message>
        <source>Price 1</source>
        <translation>Precio 1</translation>
    </message>
    <message>
        <source>Price 2</source>
        <translation>Precio 2</translation>
    </message>
    <message>
        <source>Max amount</source>
        <translation>Importe máximo</translation>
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
        <translation>Venta única</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Departamento</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>Operadores</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <source>Company head</source>
        <translation>Razón social</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Fiscal code</source>
        <translation>Código fiscal</translation>
    </message>
    <message>
        <source>VAT code</source>
        <translation>Número de IVA</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Societies</source>
        <translation>Sociedades</translation>
    </message>
    <message>
        <source>Society head</source>
        <translation>Razón social</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <source>Ticket day</source>
        <translation>Ticket comida</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>IVA</translation>
    </message>
    <message>
        <source>Parcelling</source>
        <translation>Reparto</translation>
    </message>
    <message>
        <source>Conventions</source>
        <translation>Convenios</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Society</source>
        <translation>Sociedad</translation>
    </message>
    <message>
        <source>Modifiers</source>
        <translation>Modificadores</translation>
    </message>
    <message>
        <source>Receipt heading</source>
        <translation>Encabezado del ticket</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Form sizes [mm]</source>
        <translation>Tamaño del formulario [mm]</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Encabezado</translation>
    </message>
    <message>
        <source>Beat</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Muesca</translation>
    </message>
    <message>
        <source>Slip header</source>
        <translation>Encabezado slip</translation>
    </message>
    <message>
        <source>Slip beat</source>
        <translation>Línea slip</translation>
    </message>
    <message>
        <source>Euro exchange</source>
        <translation>Cambio euro</translation>
    </message>
    <message>
        <source>Euro currency</source>
        <translation>Moneda euro</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Opción</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>Redondeo</translation>
    </message>
    <message>
        <source>Machine number</source>
        <translation>Número de máquina</translation>
    </message>
    <message>
        <source>Heading mode</source>
        <translation>Modo de encabezado</translation>
    </message>
    <message>
        <source>Automatic alignment</source>
        <translation>Alineación automática</translation>
    </message>
    <message>
        <source>Print date/time</source>
        <translation>Imprimir fecha/hora</translation>
    </message>
    <message>
        <source>Document type</source>
        <translation>Tipo de documento</translation>
    </message>
    <message>
        <source>Beep keys</source>
        <translation>Pitido de teclas</translation>
    </message>
    <message>
        <source>Operator compulsory</source>
        <translation>Operador obligatorio</translation>
    </message>
    <message>
        <source>Ticket copy</source>
        <translation>Copia del ticket</translation>
    </message>
    <message>
        <source>Caption and price 2</source>
        <translation>Descripción y precio 2</translation>
    </message>
    <message>
        <source>Secondary read</source>
        <translation>Lectura secundaria</translation>
    </message>
    <message>
        <source>Price decimals</source>
        <translation>Decimales del precio</translation>
    </message>
    <message>
        <source>Number of copies</source>
        <translation>Número de copias</translation>
    </message>
    <message>
        <source>Differential invoice</source>
        <translation>Factura diferida</translation>
    </message>
    <message>
        <source>Optional ticket print</source>
        <translation>Impresión opcional del ticket</translation>
    </message>
    <message>
        <source>Protected menu</source>
        <translation>Menú protegido</translation>
    </message>
    <message>
        <source>Show only change</source>
        <translation>Mostrar solo el cambio</translation>
    </message>
    <message>
        <source>Department stub mode</source>
        <translation>Departamento en modo matriz</translation>
    </message>
    <message>
        <source>Show client balance</source>
        <translation>Mostrar saldo del cliente</translation>
    </message>
    <message>
        <source>Scrolled message</source>
        <translation>Mensaje deslizante</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>PLU (%1 of %2 in use)</source>
        <translation>PLU (%1 de %2 en uso)</translation>
    </message>
</context>
<context>
    <name>DocumentUndo</name>
    <message>
        <source>This step cannot be redone: its records have been changed since, by a page, a load, a paste or an import.</source>
        <translation>Este paso no se puede rehacer: sus registros han cambiado desde entonces por una ficha, una carga, un pegado o una importación.</translation>
    </message>
    <message>
        <source>This step cannot be undone: its records have been changed since, by a page, a load, a paste or an import.</source>
        <translation>Este paso no se puede deshacer: sus registros han cambiado desde entonces por una ficha, una carga, un pegado o una importación.</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rehacer %1</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Deshacer %1</translation>
    </message>
</context>
<context>
    <name>FieldRuleStrings</name>
    <message>
        <source>the character %s is not in the register&apos;s set</source>
        <translation>el carácter %s no está en el juego de la caja</translation>
    </message>
    <message>
        <source>longer than %d character</source>
        <translation>más largo de %d carácter</translation>
    </message>
    <message>
        <source>longer than %d characters</source>
        <translation>más largo de %d caracteres</translation>
    </message>
    <message>
        <source>shorter than %d character</source>
        <translation>más corto de %d carácter</translation>
    </message>
    <message>
        <source>shorter than %d characters</source>
        <translation>más corto de %d caracteres</translation>
    </message>
    <message>
        <source>no decimals are allowed here</source>
        <translation>aquí no se admiten decimales</translation>
    </message>
    <message>
        <source>more than one decimal separator</source>
        <translation>más de un separador decimal</translation>
    </message>
    <message>
        <source>not a number: %s is not allowed</source>
        <translation>no es un número: %s no se admite</translation>
    </message>
    <message>
        <source>more than %d decimal</source>
        <translation>más de %d decimal</translation>
    </message>
    <message>
        <source>more than %d decimals</source>
        <translation>más de %d decimales</translation>
    </message>
    <message>
        <source>not a whole number</source>
        <translation>no es un número entero</translation>
    </message>
    <message>
        <source>must be %s</source>
        <translation>debe ser %s</translation>
    </message>
    <message>
        <source>a sign may stand only at the start</source>
        <translation>un signo solo puede ir al principio</translation>
    </message>
    <message>
        <source>out of range</source>
        <translation>fuera de rango</translation>
    </message>
    <message>
        <source>%s; 0 is none</source>
        <translation>%s; 0 es ninguno</translation>
    </message>
    <message>
        <source>not a valid fiscal code or VAT number</source>
        <translation>código fiscal o número de IVA no válido</translation>
    </message>
    <message>
        <source>out of range (%d to %d)</source>
        <translation>fuera de rango (de %d a %d)</translation>
    </message>
    <message>
        <source>out of range (%d to %d, or %d)</source>
        <translation>fuera de rango (de %d a %d, o %d)</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>CSV files (*.csv);;JSON files (*.json);;All Files (*)</source>
        <translation>Archivos CSV (*.csv);;Archivos JSON (*.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Velmar Tillmate Files (*.kxd);;All Files (*)</source>
        <translation>Archivos Velmar Tillmate (*.kxd);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>;;All Files (*)</source>
        <translation>;;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Restore register from backup</source>
        <translation>Restaurar la caja desde una copia de seguridad</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
</context>
<context>
    <name>FleetDialog</name>
    <message>
        <source>Fleet files (*.csv);;All files (*)</source>
        <translation>Archivos de flota (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Send to many registers</source>
        <translation>Enviar a varias cajas</translation>
    </message>
    <message>
        <source>New fleet (not saved)</source>
        <translation>Flota nueva (sin guardar)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>A&amp;dd register</source>
        <translation>A&amp;ñadir caja</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Choose &amp;port...</source>
        <translation>Elegir &amp;puerto...</translation>
    </message>
    <message>
        <source>Choose do&amp;cument...</source>
        <translation>Elegir do&amp;cumento...</translation>
    </message>
    <message>
        <source>Autoset baud rate 38400 bps</source>
        <translation>Ajustar automáticamente a 38400 bps</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Document for the register</source>
        <translation>Documento para la caja</translation>
    </message>
    <message>
        <source>Tillmate documents (*.kxn)</source>
        <translation>Documentos de Tillmate (*.kxn)</translation>
    </message>
    <message>
        <source>Open a fleet file</source>
        <translation>Abrir un archivo de flota</translation>
    </message>
    <message>
        <source>Save the fleet file</source>
        <translation>Guardar el archivo de flota</translation>
    </message>
    <message>
        <source>The fleet file was not saved: </source>
        <translation>El archivo de flota no se ha guardado: </translation>
    </message>
    <message>
        <source>Send the changes below to the registers that have them?</source>
        <translation>¿Enviar los cambios siguientes a las cajas que los tienen?</translation>
    </message>
    <message>
        <source>Row %1: </source>
        <translation>Fila %1: </translation>
    </message>
    <message>
        <source>Row %1: the document &quot;%2&quot; does not exist
</source>
        <translation>Fila %1: el documento &quot;%2&quot; no existe
</translation>
    </message>
    <message>
        <source>Nothing was sent:
</source>
        <translation>No se ha enviado nada:
</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>en espera</translation>
    </message>
    <message>
        <source>Sending to %1 registers...</source>
        <translation>Enviando a %1 cajas...</translation>
    </message>
    <message>
        <source>
Backup: </source>
        <translation>
Copia de seguridad: </translation>
    </message>
    <message>
        <source>%1 of %2 registers succeeded. </source>
        <translation>Cajas correctas: %1 de %2. </translation>
    </message>
    <message>
        <source>Report: </source>
        <translation>Informe: </translation>
    </message>
    <message>
        <source>The report was not written: </source>
        <translation>El informe no se ha escrito: </translation>
    </message>
</context>
<context>
    <name>FleetStrings</name>
    <message>
        <source>the register has no name</source>
        <translation>la caja no tiene nombre</translation>
    </message>
    <message>
        <source>the name is longer than %d characters</source>
        <translation>el nombre tiene más de %d caracteres</translation>
    </message>
    <message>
        <source>the name &quot;%s&quot; begins with a dot; it must be a plain file name</source>
        <translation>el nombre &quot;%s&quot; empieza por un punto; debe ser un nombre de archivo simple</translation>
    </message>
    <message>
        <source>the name &quot;%s&quot; ends with a dot or a blank</source>
        <translation>el nombre &quot;%s&quot; termina en punto o en espacio</translation>
    </message>
    <message>
        <source>the name holds a control character</source>
        <translation>el nombre contiene un carácter de control</translation>
    </message>
    <message>
        <source>the name &quot;%s&quot; holds &apos;%s&apos;; it must be a plain file name</source>
        <translation>el nombre &quot;%s&quot; contiene &apos;%s&apos;; debe ser un nombre de archivo simple</translation>
    </message>
    <message>
        <source>the name &quot;%s&quot; is a device name on Windows</source>
        <translation>el nombre &quot;%s&quot; es un nombre de dispositivo en Windows</translation>
    </message>
    <message>
        <source>the file is larger than a fleet file can be</source>
        <translation>el archivo es más grande de lo que puede ser un archivo de flota</translation>
    </message>
    <message>
        <source>the file is empty; its first line must name the columns name,port,document</source>
        <translation>el archivo está vacío; su primera línea debe nombrar las columnas name,port,document</translation>
    </message>
    <message>
        <source>the header names the column &quot;%s&quot; twice</source>
        <translation>la cabecera nombra dos veces la columna &quot;%s&quot;</translation>
    </message>
    <message>
        <source>the header has no column &quot;%s&quot;; the first line must name the columns name,port,document</source>
        <translation>la cabecera no tiene la columna &quot;%s&quot;; la primera línea debe nombrar las columnas name,port,document</translation>
    </message>
    <message>
        <source>the row has more fields than the header has columns</source>
        <translation>la fila tiene más campos que columnas la cabecera</translation>
    </message>
    <message>
        <source>a fleet holds at most %d registers</source>
        <translation>una flota tiene como máximo %d cajas</translation>
    </message>
    <message>
        <source>the name &quot;%s&quot; is already the name of line %d</source>
        <translation>el nombre &quot;%s&quot; ya es el nombre de la línea %d</translation>
    </message>
    <message>
        <source>the register &quot;%s&quot; has no port</source>
        <translation>la caja &quot;%s&quot; no tiene puerto</translation>
    </message>
    <message>
        <source>the port &quot;%s&quot; is already the port of line %d</source>
        <translation>el puerto &quot;%s&quot; ya es el puerto de la línea %d</translation>
    </message>
    <message>
        <source>the file names no register</source>
        <translation>el archivo no nombra ninguna caja</translation>
    </message>
    <message>
        <source>line %d: %s</source>
        <translation>línea %d: %s</translation>
    </message>
    <message>
        <source>load its memory into %s</source>
        <translation>cargar su memoria en %s</translation>
    </message>
    <message>
        <source>set its clock to this computer&apos;s date and time</source>
        <translation>poner su reloj en la fecha y hora de este ordenador</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Enviando</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>Verificando</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Guardando</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>enviado</translation>
    </message>
    <message>
        <source>loaded</source>
        <translation>cargado</translation>
    </message>
    <message>
        <source>clock-set</source>
        <translation>reloj ajustado</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fallido</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>omitido</translation>
    </message>
    <message>
        <source>stopped before it started</source>
        <translation>detenido antes de empezar</translation>
    </message>
    <message>
        <source>stopped before it was written</source>
        <translation>detenido antes de escribir</translation>
    </message>
    <message>
        <source>not sent: the question was answered No</source>
        <translation>no enviado: se respondió No a la pregunta</translation>
    </message>
    <message>
        <source>not started: the question was answered No</source>
        <translation>no iniciado: se respondió No a la pregunta</translation>
    </message>
    <message>
        <source>stopped: %s</source>
        <translation>detenido: %s</translation>
    </message>
    <message>
        <source>internal error in %s, %s, %s</source>
        <translation>error interno en %s, %s, %s</translation>
    </message>
    <message>
        <source>stopped by an internal error</source>
        <translation>detenido por un error interno</translation>
    </message>
    <message>
        <source>stopped by an internal error: %s</source>
        <translation>detenido por un error interno: %s</translation>
    </message>
    <message>
        <source>not enough memory for this register</source>
        <translation>no hay memoria suficiente para esta caja</translation>
    </message>
    <message>
        <source>not enough memory for this register: %s</source>
        <translation>no hay memoria suficiente para esta caja: %s</translation>
    </message>
    <message>
        <source>the document %s could not be opened</source>
        <translation>no se ha podido abrir el documento %s</translation>
    </message>
    <message>
        <source>the document %s could not be opened: %s</source>
        <translation>no se ha podido abrir el documento %s: %s</translation>
    </message>
    <message>
        <source>no document of %s could be made</source>
        <translation>no se ha podido crear un documento de %s</translation>
    </message>
    <message>
        <source>no document of %s could be made: %s</source>
        <translation>no se ha podido crear un documento de %s: %s</translation>
    </message>
    <message>
        <source>the configuration of %s is not loaded</source>
        <translation>la configuración de %s no está cargada</translation>
    </message>
    <message>
        <source>the configuration of %s is not loaded: %s</source>
        <translation>la configuración de %s no está cargada: %s</translation>
    </message>
    <message>
        <source>nothing was sent</source>
        <translation>no se ha enviado nada</translation>
    </message>
    <message>
        <source>nothing was sent: %s</source>
        <translation>no se ha enviado nada: %s</translation>
    </message>
    <message>
        <source>nothing to write: the register already holds the image</source>
        <translation>nada que escribir: la caja ya contiene la imagen</translation>
    </message>
    <message>
        <source>nothing was sent; the register was not touched</source>
        <translation>no se ha enviado nada; la caja no se ha tocado</translation>
    </message>
    <message>
        <source>nothing was sent; the register was not touched: %s</source>
        <translation>no se ha enviado nada; la caja no se ha tocado: %s</translation>
    </message>
    <message>
        <source>the document was not sent whole (%d of %d blocks written)</source>
        <translation>el documento no se ha enviado entero (%d de %d bloques escritos)</translation>
    </message>
    <message>
        <source>the document was not sent whole (%d of %d blocks written): %s</source>
        <translation>el documento no se ha enviado entero (%d de %d bloques escritos): %s</translation>
    </message>
    <message>
        <source>the send was not verified (%d of %d blocks written)</source>
        <translation>el envío no se ha verificado (%d de %d bloques escritos)</translation>
    </message>
    <message>
        <source>the send was not verified (%d of %d blocks written): %s</source>
        <translation>el envío no se ha verificado (%d de %d bloques escritos): %s</translation>
    </message>
    <message>
        <source>sent and verified, %d of %d blocks written</source>
        <translation>enviado y verificado, %d de %d bloques escritos</translation>
    </message>
    <message>
        <source>sent, %d of %d blocks written</source>
        <translation>enviado, %d de %d bloques escritos</translation>
    </message>
    <message>
        <source>nothing was loaded</source>
        <translation>no se ha cargado nada</translation>
    </message>
    <message>
        <source>nothing was loaded: %s</source>
        <translation>no se ha cargado nada: %s</translation>
    </message>
    <message>
        <source>the document %s could not be written</source>
        <translation>no se ha podido escribir el documento %s</translation>
    </message>
    <message>
        <source>the document %s could not be written: %s</source>
        <translation>no se ha podido escribir el documento %s: %s</translation>
    </message>
    <message>
        <source>loaded %d bytes into %s</source>
        <translation>cargados %d bytes en %s</translation>
    </message>
    <message>
        <source>the register&apos;s clock was not set</source>
        <translation>no se ha ajustado el reloj de la caja</translation>
    </message>
    <message>
        <source>the register&apos;s clock was not set: %s</source>
        <translation>no se ha ajustado el reloj de la caja: %s</translation>
    </message>
    <message>
        <source>clock set: %s</source>
        <translation>reloj ajustado: %s</translation>
    </message>
</context>
<context>
    <name>FloatingBar</name>
    <message>
        <source>Not enough timers available for this window.</source>
        <translation>No hay temporizadores suficientes para esta ventana.</translation>
    </message>
    <message>
        <source>No CFloatingBar startted</source>
        <translation>CFloatingBar no iniciada</translation>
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
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The language will change at the next start of Tillmate.</source>
        <translation>El idioma cambiará la próxima vez que se inicie Tillmate.</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
</context>
<context>
    <name>LogFlStrings</name>
    <message>
        <source>VlLogFl.dll Error</source>
        <translation>Error VlLogFl.dll</translation>
    </message>
    <message>
        <source>Error %d. The com port is not initialized.
Verify if the settings parameret are correct.</source>
        <translation>Error %d. El puerto COM no está inicializado.
Compruebe que los parámetros son correctos.</translation>
    </message>
    <message>
        <source>System error %d.
Comunication port not initialized. Function aborted.</source>
        <translation>Error del sistema %d.
Puerto de comunicación no inicializado. Función cancelada.</translation>
    </message>
    <message>
        <source>System error %d.
DCB structure for restore configuration port not loaded. Function aborted.</source>
        <translation>Error del sistema %d.
Estructura DCB para restaurar el puerto no cargada. Función cancelada.</translation>
    </message>
    <message>
        <source>System error %d.
DCB structure for configuration port not loaded. Function aborted.</source>
        <translation>Error del sistema %d.
Estructura DCB para configurar el puerto no cargada. Función cancelada.</translation>
    </message>
    <message>
        <source>System error %d.
COMMTIMEOUTS structure for configuration port not loaded. Function aborted.</source>
        <translation>Error del sistema %d.
Estructura COMMTIMEOUTS para configurar el puerto no cargada. Función cancelada.</translation>
    </message>
    <message>
        <source>System error %d.
DCB structure for restore configuration port not setting. Old configuration are not restored.</source>
        <translation>Error del sistema %d.
Estructura DCB para restaurar el puerto no ajustada. La configuración anterior no se ha restaurado.</translation>
    </message>
    <message>
        <source>System error %d.
COMMTIMEOUTS structure for restore configuration port not setting. Old configuration are not restored.</source>
        <translation>Error del sistema %d.
Estructura COMMTIMEOUTS para restaurar el puerto no ajustada. La configuración anterior no se ha restaurado.</translation>
    </message>
    <message>
        <source>System error %d.
COMMTIMEOUTS structure not set. Function aborted.</source>
        <translation>Error del sistema %d.
Estructura COMMTIMEOUTS no ajustada. Función cancelada.</translation>
    </message>
    <message>
        <source>System error %d.
DCB structure not set. Function aborted.</source>
        <translation>Error del sistema %d.
Estructura DCB no ajustada. Función cancelada.</translation>
    </message>
    <message>
        <source>Comunicatio port not propertly closed.</source>
        <translation>Puerto de comunicación no cerrado correctamente.</translation>
    </message>
    <message>
        <source>NO log file created.</source>
        <translation>No se ha creado ningún archivo de registro.</translation>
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
        <translation>&amp;Nuevo	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Abrir...	Ctrl+O</translation>
    </message>
    <message>
        <source>Open *.kxd</source>
        <translation>Abrir *.kxd</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Guardar	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Import table...</source>
        <translation>&amp;Importar tabla...</translation>
    </message>
    <message>
        <source>&amp;Export table...</source>
        <translation>&amp;Exportar tabla...</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>Im&amp;primir...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Vista previa de impresión</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Con&amp;figurar impresora...</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Archivos recientes</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Copy all document sheet data	Ctrl+F5</source>
        <translation>Copiar todas las fichas del documento	Ctrl+F5</translation>
    </message>
    <message>
        <source>Paste all document sheet data	Ctrl+F6</source>
        <translation>Pegar todas las fichas del documento	Ctrl+F6</translation>
    </message>
    <message>
        <source>Copy all selected sheet type	Ctrl+F3</source>
        <translation>Copiar la ficha seleccionada	Ctrl+F3</translation>
    </message>
    <message>
        <source>Paste all selected sheet type	Ctrl+F4</source>
        <translation>Pegar la ficha seleccionada	Ctrl+F4</translation>
    </message>
    <message>
        <source>Load data and time from Kx400</source>
        <translation>Leer fecha y hora del Kx400</translation>
    </message>
    <message>
        <source>Set system data and time into Kx400</source>
        <translation>Poner en el Kx400 la fecha y hora del sistema</translation>
    </message>
    <message>
        <source>Load NVram from Kx400</source>
        <translation>Cargar la NVram del Kx400</translation>
    </message>
    <message>
        <source>Send NVram to Kx400</source>
        <translation>Enviar la NVram al Kx400</translation>
    </message>
    <message>
        <source>Kx400 Upgrade</source>
        <translation>Actualización del Kx400</translation>
    </message>
    <message>
        <source>Stop data transfert process</source>
        <translation>Detener la transferencia de datos</translation>
    </message>
    <message>
        <source>Restore register from backup...</source>
        <translation>Restaurar la caja desde una copia...</translation>
    </message>
    <message>
        <source>Choose &amp;port...</source>
        <translation>Elegir &amp;puerto...</translation>
    </message>
    <message>
        <source>DumpNvram</source>
        <translation>Volcado NVram</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barra de herramientas</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra de &amp;estado</translation>
    </message>
    <message>
        <source>&amp;Grid	Ctrl+G</source>
        <translation>&amp;Cuadrícula	Ctrl+G</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Nueva ventana</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascada</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Mosaico</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>&amp;Organizar iconos</translation>
    </message>
    <message>
        <source>&amp;About Tillmate...</source>
        <translation>&amp;Acerca de Tillmate...</translation>
    </message>
    <message>
        <source>Html Help</source>
        <translation>Ayuda HTML</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Panel siguiente</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Panel anterior</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Dialog bar</source>
        <translation>Barra de diálogo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>Kx400</source>
        <translation>Kx400</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Ve&amp;ntana</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Deshacer	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Rehacer	Ctrl+Y</translation>
    </message>
    <message>
        <source>Send to many registers...</source>
        <translation>Enviar a varias cajas...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer %1</translation>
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
        <translation>Falló una comprobación interna durante la ejecución en:</translation>
    </message>
    <message>
        <source>The program could not be property running!</source>
        <translation>¡Puede que el programa no funcione correctamente!</translation>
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
        <translation>Caso no previsto en CPropOpzioni::InitComboBox().
¡Inicialización del redondeo cancelada!</translation>
    </message>
    <message>
        <source>Error default case in CPropOpzioni::InitComboBox().
Number of copy ComboBox initialization aborted!</source>
        <translation>Caso no previsto en CPropOpzioni::InitComboBox().
¡Inicialización del número de copias cancelada!</translation>
    </message>
    <message>
        <source>Error default case in CPropOpzioni::InitComboBox().
Number of decimal ComboBox initialization aborted!</source>
        <translation>Caso no previsto en CPropOpzioni::InitComboBox().
¡Inicialización del número de decimales cancelada!</translation>
    </message>
    <message>
        <source>Error default case in CPropOpzioni::ViewDataOpzione().
Initialization of header printing mode aborted!</source>
        <translation>Caso no previsto en CPropOpzioni::ViewDataOpzione().
¡Inicialización del modo de impresión del encabezado cancelada!</translation>
    </message>
    <message>
        <source>Error default case in CPropOpzioni::ViewDataOpzione().
Initialization of print data and time aborted!</source>
        <translation>Caso no previsto en CPropOpzioni::ViewDataOpzione().
¡Inicialización de la impresión de fecha y hora cancelada!</translation>
    </message>
    <message>
        <source>Error default case in CPropOpzioni::ViewDataOpzione().
Initialization of receipt or  invoice printing aborted!</source>
        <translation>Caso no previsto en CPropOpzioni::ViewDataOpzione().
¡Inicialización de la impresión de recibo o factura cancelada!</translation>
    </message>
    <message>
        <source>The password must be have two character!</source>
        <translation>¡La contraseña debe tener dos caracteres!</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>No Euro (Nationale Currency)</source>
        <translation>Sin euro (moneda nacional)</translation>
    </message>
    <message>
        <source>No VAT</source>
        <translation>Sin IVA</translation>
    </message>
    <message>
        <source>Default Case in SaveDataCliente() Aliquota!</source>
        <translation>Caso no previsto en SaveDataCliente() tipo de IVA!</translation>
    </message>
    <message>
        <source>The setting price is greater of Max amount setting.
Plese insert a smaller value  price.</source>
        <translation>El precio supera el importe máximo.
Introduzca un precio menor.</translation>
    </message>
    <message>
        <source>Not handled.</source>
        <translation>No gestionado.</translation>
    </message>
    <message>
        <source>The register cannot take this value:</source>
        <translation>La caja no acepta este valor:</translation>
    </message>
    <message>
        <source>The field keeps its previous value.</source>
        <translation>El campo conserva su valor anterior.</translation>
    </message>
    <message>
        <source>With its double-width marks the line would take %d characters, and at most %d fit.
Shorten the line or choose fewer characters; the line stays as it is.</source>
        <translation>Con las marcas de doble ancho la línea ocuparía %d caracteres, y caben como máximo %d.
Acorte la línea o elija menos caracteres; la línea queda como está.</translation>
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
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Nationality:</source>
        <translation>Nacionalidad:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nombre de archivo:</translation>
    </message>
    <message>
        <source>Creation date:</source>
        <translation>Fecha de creación:</translation>
    </message>
    <message>
        <source>Creation time:</source>
        <translation>Hora de creación:</translation>
    </message>
    <message>
        <source>Last data saved:</source>
        <translation>Fecha último guardado:</translation>
    </message>
    <message>
        <source>Last time saved:</source>
        <translation>Hora último guardado:</translation>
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
        <translation>Venta única</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Price:</source>
        <translation>Precio:</translation>
    </message>
    <message>
        <source>Depart Number:</source>
        <translation>Número de departamento:</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source> - Print Preview</source>
        <translation> - Vista previa de impresión</translation>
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
        <translation>Archivo Tillmate (*.kxn)</translation>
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
        <translation>Leer fecha y hora del Kx400</translation>
    </message>
    <message>
        <source>Send NVram to Kx400</source>
        <translation>Enviar la NVram al Kx400</translation>
    </message>
    <message>
        <source>Set system data and time into Kx400</source>
        <translation>Poner en el Kx400 la fecha y hora del sistema</translation>
    </message>
    <message>
        <source>Load NVram from Kx400</source>
        <translation>Cargar la NVram del Kx400</translation>
    </message>
    <message>
        <source>Kx400 Upgrade</source>
        <translation>Actualización del Kx400</translation>
    </message>
    <message>
        <source>Copy all document sheet data</source>
        <translation>Copiar todas las fichas del documento</translation>
    </message>
    <message>
        <source>Paste all document sheet data</source>
        <translation>Pegar todas las fichas del documento</translation>
    </message>
    <message>
        <source>Html Help</source>
        <translation>Ayuda HTML</translation>
    </message>
    <message>
        <source>DumpNvram</source>
        <translation>Volcado NVram</translation>
    </message>
    <message>
        <source>Stop data transfert process</source>
        <translation>Detener la transferencia de datos</translation>
    </message>
    <message>
        <source>Copy all selected sheet type</source>
        <translation>Copiar la ficha seleccionada</translation>
    </message>
    <message>
        <source>Paste all selected sheet type</source>
        <translation>Pegar la ficha seleccionada</translation>
    </message>
    <message>
        <source>Open *.kxd format file</source>
        <translation>Abrir un archivo en formato *.kxd</translation>
    </message>
    <message>
        <source>Open *.kxd</source>
        <translation>Abrir *.kxd</translation>
    </message>
    <message>
        <source>Show the record tables as grids, or the pages again</source>
        <translation>Mostrar las tablas de registros como cuadrículas, o de nuevo las páginas</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Replace records of a table from a CSV or JSON file</source>
        <translation>Sustituir los registros de una tabla desde un archivo CSV o JSON</translation>
    </message>
    <message>
        <source>Import table</source>
        <translation>Importar tabla</translation>
    </message>
    <message>
        <source>Write a table to a CSV or JSON file</source>
        <translation>Escribir una tabla en un archivo CSV o JSON</translation>
    </message>
    <message>
        <source>Export table</source>
        <translation>Exportar tabla</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Create a new document</source>
        <translation>Crear un documento nuevo</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Abrir un documento existente</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Close the active document</source>
        <translation>Cerrar el documento activo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Guardar el documento activo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>Guardar el documento activo con otro nombre</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Change the printer and printing options</source>
        <translation>Cambiar la impresora y las opciones de impresión</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Configurar impresora</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation>Imprimir el documento activo</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Display full pages</source>
        <translation>Mostrar páginas completas</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Abrir este documento</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard</source>
        <translation>Copiar la selección al portapapeles</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard</source>
        <translation>Cortar la selección y ponerla en el portapapeles</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Insert Clipboard contents</source>
        <translation>Insertar el contenido del portapapeles</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Deshacer la última acción</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Open another window for the active document</source>
        <translation>Abrir otra ventana para el documento activo</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Nueva ventana</translation>
    </message>
    <message>
        <source>Arrange icons at the bottom of the window</source>
        <translation>Organizar los iconos en la parte inferior de la ventana</translation>
    </message>
    <message>
        <source>Arrange Icons</source>
        <translation>Organizar iconos</translation>
    </message>
    <message>
        <source>Arrange windows so they overlap</source>
        <translation>Organizar las ventanas superpuestas</translation>
    </message>
    <message>
        <source>Cascade Windows</source>
        <translation>Ventanas en cascada</translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles</source>
        <translation>Organizar las ventanas en mosaico</translation>
    </message>
    <message>
        <source>Tile Windows</source>
        <translation>Ventanas en mosaico</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Mostrar información del programa, versión y copyright</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Salir de la aplicación; pide guardar los documentos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Switch to the next window pane</source>
        <translation>Pasar al panel siguiente</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Panel siguiente</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane</source>
        <translation>Volver al panel anterior</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Panel anterior</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>MAYÚS</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>DESPL</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Mostrar u ocultar la barra de herramientas</translation>
    </message>
    <message>
        <source>Toggle ToolBar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Mostrar u ocultar la barra de estado</translation>
    </message>
    <message>
        <source>Toggle StatusBar</source>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <source>The .EXE file is invalid (non-Win32 .EXE or error in .EXE image).</source>
        <translation>El archivo .EXE no es válido (no es Win32 o hay un error en la imagen .EXE).</translation>
    </message>
    <message>
        <source>The operating system denied access to the specified file. </source>
        <translation>El sistema operativo denegó el acceso al archivo especificado. </translation>
    </message>
    <message>
        <source>The file name association is incomplete or invalid.</source>
        <translation>La asociación del nombre de archivo es incompleta o no válida.</translation>
    </message>
    <message>
        <source>The DDE transaction could not be completed because other DDE transactions were being processed.</source>
        <translation>La transacción DDE no se pudo completar porque se estaban procesando otras transacciones DDE.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>La transacción DDE falló.</translation>
    </message>
    <message>
        <source>The DDE transaction could not be completed because the request timed out.</source>
        <translation>La transacción DDE no se pudo completar porque la solicitud agotó el tiempo.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>No se encontró la biblioteca de vínculos dinámicos especificada.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>No se encontró el archivo especificado.</translation>
    </message>
    <message>
        <source>There is no application associated with the given file name extension. </source>
        <translation>No hay ninguna aplicación asociada a la extensión del archivo. </translation>
    </message>
    <message>
        <source>The operating system is out of memory or resources. </source>
        <translation>El sistema operativo se ha quedado sin memoria o recursos. </translation>
    </message>
    <message>
        <source>The specified path was not found. </source>
        <translation>No se encontró la ruta especificada. </translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>No había memoria suficiente para completar la operación.</translation>
    </message>
    <message>
        <source>No error listed.</source>
        <translation>Ningún error indicado.</translation>
    </message>
    <message>
        <source>Save changes to %s?</source>
        <translation>¿Guardar los cambios en %s?</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>No hay ninguna impresora instalada.</translation>
    </message>
    <message>
        <source>Please enter no more than %d characters.</source>
        <translation>Introduzca como máximo %d caracteres.</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>Rehacer la última acción deshecha</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
</context>
<context>
    <name>PropAliquoteIva</name>
    <message>
        <source>VAT Rate</source>
        <translation>Tipo de IVA</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Rate [%]:</source>
        <translation>Tipo [%]:</translation>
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
        <translation>Moneda principal</translation>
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
        <translation>Razón social:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>C.F./P.VAT:</source>
        <translation>NIF/CIF:</translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation>Saldo:</translation>
    </message>
    <message>
        <source>VAT Code</source>
        <translation>Código de IVA</translation>
    </message>
    <message>
        <source>VAT Description</source>
        <translation>Descripción del IVA</translation>
    </message>
</context>
<context>
    <name>PropConvenzioni</name>
    <message>
        <source>Convention</source>
        <translation>Convenio</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valor:</translation>
    </message>
    <message>
        <source>Society:</source>
        <translation>Sociedad:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>No Thing</source>
        <translation>Ninguno</translation>
    </message>
</context>
<context>
    <name>PropDimModulo</name>
    <message>
        <source>Form Lenght [mm]:</source>
        <translation>Longitud del formulario [mm]:</translation>
    </message>
    <message>
        <source>Header Lenght [mm]:</source>
        <translation>Longitud del encabezado [mm]:</translation>
    </message>
    <message>
        <source>Beat Lenght [mm]:</source>
        <translation>Longitud de línea [mm]:</translation>
    </message>
    <message>
        <source>Client Lenght [mm]:</source>
        <translation>Longitud del cliente [mm]:</translation>
    </message>
    <message>
        <source>Notch Lenght [mm]:</source>
        <translation>Longitud de la muesca [mm]:</translation>
    </message>
    <message>
        <source>Header Slip Printer Lenght [mm]:</source>
        <translation>Longitud encabezado impresora slip [mm]:</translation>
    </message>
    <message>
        <source>Beat Slip Printer Lenght [mm]:</source>
        <translation>Longitud línea impresora slip [mm]:</translation>
    </message>
    <message>
        <source>Form Size</source>
        <translation>Tamaño del formulario</translation>
    </message>
</context>
<context>
    <name>PropIntestazRicevuta</name>
    <message>
        <source>Receipt heading</source>
        <translation>Encabezado del ticket</translation>
    </message>
    <message>
        <source>Monospace</source>
        <translation>Monoespaciado</translation>
    </message>
    <message>
        <source>Double width</source>
        <translation>Doble ancho</translation>
    </message>
    <message>
        <source>Set it</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Double click to select the text.</source>
        <translation>Doble clic para seleccionar el texto.</translation>
    </message>
</context>
<context>
    <name>PropMessaggi</name>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>Monospace</source>
        <translation>Monoespaciado</translation>
    </message>
    <message>
        <source>Set it</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Max. number of messages:</source>
        <translation>Número máx. de mensajes:</translation>
    </message>
    <message>
        <source>Message number:</source>
        <translation>Número de mensaje:</translation>
    </message>
    <message>
        <source>Max. number of chars for this message:</source>
        <translation>Número máx. de caracteres del mensaje:</translation>
    </message>
</context>
<context>
    <name>PropModificatori</name>
    <message>
        <source>Modifier</source>
        <translation>Modificador</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Value [%]:</source>
        <translation>Valor [%]:</translation>
    </message>
</context>
<context>
    <name>PropOperatori</name>
    <message>
        <source>Operator</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Name and surname:</source>
        <translation>Nombre y apellidos:</translation>
    </message>
</context>
<context>
    <name>PropOpzioni</name>
    <message>
        <source>Options A</source>
        <translation>Opciones A</translation>
    </message>
    <message>
        <source>Text mode</source>
        <translation>Modo texto</translation>
    </message>
    <message>
        <source>Graphics mode</source>
        <translation>Modo gráfico</translation>
    </message>
    <message>
        <source>No heading</source>
        <translation>Sin encabezado</translation>
    </message>
    <message>
        <source>Graphics and Text mode</source>
        <translation>Modo gráfico y texto</translation>
    </message>
    <message>
        <source>Automatic alignement</source>
        <translation>Alineación automática</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Recibo</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Factura</translation>
    </message>
    <message>
        <source>Ticket</source>
        <translation>Ticket</translation>
    </message>
    <message>
        <source>Print data</source>
        <translation>Imprimir fecha</translation>
    </message>
    <message>
        <source>Print time</source>
        <translation>Imprimir hora</translation>
    </message>
    <message>
        <source>Compulsori/Not Compulsori</source>
        <translation>Obligatorio/No obligatorio</translation>
    </message>
    <message>
        <source>Pc com. port</source>
        <translation>Puerto com. PC</translation>
    </message>
    <message>
        <source>During the comunication data transfert operation this flag must be set on your KX400 device on Pc Serilal Com.</source>
        <translation>Durante la transferencia de datos esta opción debe estar en puerto serie PC en su Kx400.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>Redondeo</translation>
    </message>
    <message>
        <source>Number of copy</source>
        <translation>Número de copias</translation>
    </message>
    <message>
        <source>Beep keys</source>
        <translation>Pitido de teclas</translation>
    </message>
    <message>
        <source>Operator settings</source>
        <translation>Ajustes de operador</translation>
    </message>
    <message>
        <source>Conf. Serial Two</source>
        <translation>Conf. serie dos</translation>
    </message>
    <message>
        <source>Ticket Copy</source>
        <translation>Copia del ticket</translation>
    </message>
    <message>
        <source>Caption and Price 2</source>
        <translation>Descripción y precio 2</translation>
    </message>
    <message>
        <source>Number of decimal</source>
        <translation>Número de decimales</translation>
    </message>
    <message>
        <source>Secondary read</source>
        <translation>Lectura secundaria</translation>
    </message>
    <message>
        <source>Differential invoice</source>
        <translation>Factura diferida</translation>
    </message>
    <message>
        <source>Optional ticket print</source>
        <translation>Impresión opcional del ticket</translation>
    </message>
    <message>
        <source>Protected menu</source>
        <translation>Menú protegido</translation>
    </message>
    <message>
        <source>Show only change</source>
        <translation>Mostrar solo el cambio</translation>
    </message>
    <message>
        <source>Departement in stub mode</source>
        <translation>Departamento en modo matriz</translation>
    </message>
    <message>
        <source>Machine number</source>
        <translation>Número de máquina</translation>
    </message>
</context>
<context>
    <name>PropOpzioniB</name>
    <message>
        <source>Options B</source>
        <translation>Opciones B</translation>
    </message>
    <message>
        <source>Show customer balance</source>
        <translation>Mostrar saldo del cliente</translation>
    </message>
    <message>
        <source>Print progressive gross</source>
        <translation>Imprimir gran total progresivo</translation>
    </message>
    <message>
        <source>Check fiscal code</source>
        <translation>Comprobar NIF</translation>
    </message>
    <message>
        <source>Customer scrolled message</source>
        <translation>Mensaje deslizante al cliente</translation>
    </message>
</context>
<context>
    <name>PropReparti</name>
    <message>
        <source>Departements</source>
        <translation>Departamentos</translation>
    </message>
    <message>
        <source>Single beat</source>
        <translation>Venta única</translation>
    </message>
    <message>
        <source>Description 1:</source>
        <translation>Descripción 1:</translation>
    </message>
    <message>
        <source>Description 2:</source>
        <translation>Descripción 2:</translation>
    </message>
    <message>
        <source>Price 1:</source>
        <translation>Precio 1:</translation>
    </message>
    <message>
        <source>Price 2:</source>
        <translation>Precio 2:</translation>
    </message>
    <message>
        <source>Max amount:</source>
        <translation>Importe máximo:</translation>
    </message>
    <message>
        <source>VAT 1</source>
        <translation>IVA 1</translation>
    </message>
    <message>
        <source>Description VAT 1</source>
        <translation>Descripción IVA 1</translation>
    </message>
    <message>
        <source>VAT 2</source>
        <translation>IVA 2</translation>
    </message>
    <message>
        <source>Description VAT 2</source>
        <translation>Descripción IVA 2</translation>
    </message>
</context>
<context>
    <name>PropSocieta</name>
    <message>
        <source>Society</source>
        <translation>Sociedad</translation>
    </message>
    <message>
        <source>Society head:</source>
        <translation>Razón social:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>C.F./P.VAT:</source>
        <translation>NIF/CIF:</translation>
    </message>
    <message>
        <source>Unconditional discound [%]:</source>
        <translation>Descuento incondicional [%]:</translation>
    </message>
</context>
<context>
    <name>PropTiketDay</name>
    <message>
        <source>Ticket day</source>
        <translation>Ticket comida</translation>
    </message>
    <message>
        <source>Vat</source>
        <translation>IVA</translation>
    </message>
    <message>
        <source>Parcelling out [%]</source>
        <translation>Reparto [%]</translation>
    </message>
</context>
<context>
    <name>PropertyPage</name>
    <message>
        <source>Edit %1</source>
        <translation>Editar %1</translation>
    </message>
</context>
<context>
    <name>PswStrings</name>
    <message>
        <source>VlPswFl.dll Error</source>
        <translation>Error VlPswFl.dll</translation>
    </message>
    <message>
        <source>File: %s not open. Veryfy if the path file is correct.</source>
        <translation>Archivo: %s no abierto. Compruebe que la ruta del archivo es correcta.</translation>
    </message>
    <message>
        <source>The file %s is not a right version and not contain the informations needed.</source>
        <translation>El archivo %s no es de la versión correcta y no contiene la información necesaria.</translation>
    </message>
    <message>
        <source>The file %s not contain the informations about the device logos.</source>
        <translation>El archivo %s no contiene la información de los logotipos del dispositivo.</translation>
    </message>
    <message>
        <source>The file %s not contain the informations about the device fonts.</source>
        <translation>El archivo %s no contiene la información de las fuentes del dispositivo.</translation>
    </message>
    <message>
        <source>File: %s is empty.</source>
        <translation>Archivo: %s vacío.</translation>
    </message>
    <message>
        <source>Not all byte are succesfully load from file %s.</source>
        <translation>No se han cargado todos los bytes del archivo %s.</translation>
    </message>
    <message>
        <source>Problem encountered during manipulation byte in to file: %s. Opeartion aborted!</source>
        <translation>Problema al procesar los bytes del archivo: %s. ¡Operación cancelada!</translation>
    </message>
    <message>
        <source>Problem encountered during manipulation byte GSI in to file: %s. Operation aborted.</source>
        <translation>Problema al procesar el byte GSI del archivo: %s. Operación cancelada.</translation>
    </message>
</context>
<context>
    <name>RecordPage</name>
    <message>
        <source>Selected PLU</source>
        <translation>PLU seleccionado</translation>
    </message>
    <message>
        <source>Selected Rate</source>
        <translation>Tipo seleccionado</translation>
    </message>
    <message>
        <source>Customer selected</source>
        <translation>Cliente seleccionado</translation>
    </message>
    <message>
        <source>Select convention</source>
        <translation>Convenio seleccionado</translation>
    </message>
    <message>
        <source>Selected Modified</source>
        <translation>Modificador seleccionado</translation>
    </message>
    <message>
        <source>Selezione Operatore</source>
        <translation>Operador seleccionado</translation>
    </message>
    <message>
        <source>Departement selected</source>
        <translation>Departamento seleccionado</translation>
    </message>
    <message>
        <source>Society selected</source>
        <translation>Sociedad seleccionada</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Ir a</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Número:</translation>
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
        <translation>Error: no se puede escribir la subclave %s..%s en el registro.</translation>
    </message>
    <message>
        <source>The sub registry key:..\%s is not present.
Veryfy the registry configuration integrity.</source>
        <translation>La subclave del registro:..\%s no existe.
Compruebe la integridad de la configuración del registro.</translation>
    </message>
    <message>
        <source>It is not possible to write the:..%s sub key.
Verify the registry integrity.</source>
        <translation>No se puede escribir la subclave:..%s.
Compruebe la integridad del registro.</translation>
    </message>
</context>
<context>
    <name>SComAmStrings</name>
    <message>
        <source>VsComAm Error</source>
        <translation>Error VsComAm</translation>
    </message>
    <message>
        <source>Error %d: not initialized DCB system for backup.
Variable %s</source>
        <translation>Error %d: DCB del sistema para la copia no inicializada.
Variable %s</translation>
    </message>
    <message>
        <source>Error %d: not initialized DCB used by serial port.
 Variable %s</source>
        <translation>Error %d: DCB del puerto serie no inicializada.
 Variable %s</translation>
    </message>
    <message>
        <source>Error %d. Load COMMPROP struct failed.
Variable: %s.</source>
        <translation>Error %d. Falló la carga de la estructura COMMPROP.
Variable: %s.</translation>
    </message>
    <message>
        <source>Error %d. The timeou value not setting.
Variable %s.</source>
        <translation>Error %d. Valor de tiempo de espera no ajustado.
Variable %s.</translation>
    </message>
    <message>
        <source>Error %d. Default system timeou value not loaded.
Variable %s.</source>
        <translation>Error %d. Tiempo de espera predeterminado del sistema no cargado.
Variable %s.</translation>
    </message>
    <message>
        <source>System error %d.
Not restore the original DCB structure.</source>
        <translation>Error del sistema %d.
No se ha restaurado la estructura DCB original.</translation>
    </message>
    <message>
        <source>System error%d.
The comunication port handle not closed.</source>
        <translation>Error del sistema %d.
El identificador del puerto de comunicación no se ha cerrado.</translation>
    </message>
    <message>
        <source>System error: %d. Debug file %s not created.</source>
        <translation>Error del sistema: %d. Archivo de depuración %s no creado.</translation>
    </message>
    <message>
        <source>Error impossible to set a new baud rate value.</source>
        <translation>Error: no se puede ajustar la nueva velocidad.</translation>
    </message>
    <message>
        <source>Error %d.
Impossible to set the timeout value for this port (%s).</source>
        <translation>Error %d.
No se puede ajustar el tiempo de espera de este puerto (%s).</translation>
    </message>
    <message>
        <source>Error %d.
Impossible to set the DCB structure.
Variable: %s.</source>
        <translation>Error %d.
No se puede ajustar la estructura DCB.
Variable: %s.</translation>
    </message>
    <message>
        <source>System error %d.\Original timeout structure value not restored.</source>
        <translation>Error del sistema %d.\No se ha restaurado la estructura de tiempo de espera original.</translation>
    </message>
    <message>
        <source>System Error: %d on comunication port: %s.</source>
        <translation>Error del sistema: %d en el puerto de comunicación: %s.</translation>
    </message>
    <message>
        <source>Impossible to detect the right baud rate for this device.</source>
        <translation>No se puede detectar la velocidad correcta de este dispositivo.</translation>
    </message>
    <message>
        <source>Error on comunication device phase.
Veryfy the correct device model or if the data cable is right.</source>
        <translation>Error al comunicar con el dispositivo.
Compruebe el modelo del dispositivo y el cable de datos.</translation>
    </message>
    <message>
        <source>Error system: %d. Impossible to set the new value into DCB structure for this device.</source>
        <translation>Error del sistema: %d. No se puede ajustar el nuevo valor en la estructura DCB de este dispositivo.</translation>
    </message>
    <message>
        <source>Error: %d (ERROR_MS_CTS_LOW_PRN_BUSY) on CTS line (for example the  CTS is higth on the contrary is low).</source>
        <translation>Error: %d (ERROR_MS_CTS_LOW_PRN_BUSY) en la línea CTS (por ejemplo, el CTS está bajo en lugar de alto).</translation>
    </message>
    <message>
        <source>Error: %d (ERROR_COM_DEVICE_ON_CTS). Data transfer interrupted</source>
        <translation>Error: %d (ERROR_COM_DEVICE_ON_CTS). Transferencia de datos interrumpida</translation>
    </message>
    <message>
        <source>Error on GSI detection phase.
The device value returned %d is different from configuration file value %d.</source>
        <translation>Error en la detección GSI.
El valor %d devuelto por el dispositivo es distinto del valor %d del archivo de configuración.</translation>
    </message>
    <message>
        <source>Generic error on comunication device.
Operation aborted.</source>
        <translation>Error genérico de comunicación con el dispositivo.
Operación cancelada.</translation>
    </message>
    <message>
        <source>Error. I have a problem to load the %u command %s</source>
        <translation>Error al cargar el comando %u %s</translation>
    </message>
    <message>
        <source>Verify that the printer is ON or it is connected to PC</source>
        <translation>Compruebe que la impresora está encendida y conectada al PC</translation>
    </message>
    <message>
        <source>The model printer detected is wrong!
Verify if the printer is able to comunicate with PC or the model printer selected is wrong.</source>
        <translation>¡El modelo de impresora detectado es erróneo!
Compruebe que la impresora puede comunicar con el PC y que el modelo seleccionado es el correcto.</translation>
    </message>
</context>
<context>
    <name>SafeSendStrings</name>
    <message>
        <source>Backup before send</source>
        <translation>Copia antes de enviar</translation>
    </message>
    <message>
        <source>The send was stopped before writing: the register was not touched.</source>
        <translation>El envío se detuvo antes de escribir: la caja no se ha tocado.</translation>
    </message>
    <message>
        <source>The backup folder %s cannot be used: %s.</source>
        <translation>La carpeta de copias %s no se puede usar: %s.</translation>
    </message>
    <message>
        <source>The backup of the register&apos;s memory could not be written to %s.</source>
        <translation>No se pudo escribir en %s la copia de la memoria de la caja.</translation>
    </message>
    <message>
        <source>The backup written to %s could not be read back equal to the register&apos;s memory.</source>
        <translation>La copia escrita en %s no se ha releído igual a la memoria de la caja.</translation>
    </message>
    <message>
        <source>The register&apos;s memory could not be read for the backup.</source>
        <translation>No se pudo leer la memoria de la caja para la copia.</translation>
    </message>
    <message>
        <source>The backup was stopped before its end.</source>
        <translation>La copia se detuvo antes de terminar.</translation>
    </message>
    <message>
        <source>The register&apos;s memory is laid out differently from the document&apos;s image, so the document cannot be sent to this register.</source>
        <translation>La memoria de la caja está organizada de forma distinta a la imagen del documento: el documento no se puede enviar a esta caja.</translation>
    </message>
    <message>
        <source>Send preview</source>
        <translation>Vista previa del envío</translation>
    </message>
    <message>
        <source>The register already holds the programming of this document: no table, record or field differs.
Do you want to send it anyway?</source>
        <translation>La caja ya contiene la programación de este documento: ninguna tabla, registro o campo es distinto.
¿Desea enviarla de todos modos?</translation>
    </message>
    <message>
        <source>Changes to the register&apos;s programming: %d (register -&gt; document)</source>
        <translation>Cambios en la programación de la caja: %d (caja -&gt; documento)</translation>
    </message>
    <message>
        <source>Do you want to send these changes to the register?</source>
        <translation>¿Desea enviar estos cambios a la caja?</translation>
    </message>
    <message>
        <source>Verify send</source>
        <translation>Verificar envío</translation>
    </message>
    <message>
        <source>Verified: the register holds the %d bytes sent.</source>
        <translation>Verificado: la caja contiene los %d bytes enviados.</translation>
    </message>
    <message>
        <source>Verification failed: %d bytes read back from the register differ from the image sent, in blocks %s (sent -&gt; register):</source>
        <translation>Verificación fallida: %d bytes releídos de la caja difieren de la imagen enviada, en los bloques %s (enviado -&gt; caja):</translation>
    </message>
    <message>
        <source>Verification failed: the register&apos;s memory could not be read back, so the send is not verified.</source>
        <translation>Verificación fallida: no se pudo releer la memoria de la caja, así que el envío no está verificado.</translation>
    </message>
    <message>
        <source>The verification was stopped before its end: the send is not verified.</source>
        <translation>La verificación se detuvo antes de terminar: el envío no está verificado.</translation>
    </message>
    <message>
        <source>To undo the send, restore the register from the backup %s.</source>
        <translation>Para deshacer el envío, restaure la caja desde la copia %s.</translation>
    </message>
    <message>
        <source>No backup was made before this send.</source>
        <translation>No se hizo ninguna copia antes de este envío.</translation>
    </message>
    <message>
        <source>The differences lie outside the tables.</source>
        <translation>Las diferencias están fuera de las tablas.</translation>
    </message>
    <message>
        <source>Restore register from backup</source>
        <translation>Restaurar la caja desde una copia de seguridad</translation>
    </message>
    <message>
        <source>The register&apos;s memory will be replaced with the backup %s.
Do you want to continue?</source>
        <translation>La memoria de la caja se sustituirá por la copia %s.
¿Desea continuar?</translation>
    </message>
    <message>
        <source>The document %s holds no image of a register&apos;s memory: it cannot be restored.</source>
        <translation>El documento %s no contiene ninguna imagen de la memoria de una caja: no se puede restaurar.</translation>
    </message>
    <message>
        <source>The register was restored from the backup.</source>
        <translation>La caja se ha restaurado desde la copia.</translation>
    </message>
    <message>
        <source>The backup %s is of a register of %s; this document talks to a register of %s.</source>
        <translation>La copia %s es de una caja de %s; este documento comunica con una caja de %s.</translation>
    </message>
    <message>
        <source>The register&apos;s memory may be partly written: restore it again from the backup %s.</source>
        <translation>La memoria de la caja puede estar escrita solo en parte: restáurela de nuevo desde la copia %s.</translation>
    </message>
    <message>
        <source>backup and send</source>
        <translation>copia y envío</translation>
    </message>
    <message>
        <source>backup, send and verification</source>
        <translation>copia, envío y verificación</translation>
    </message>
    <message>
        <source>send and verification</source>
        <translation>envío y verificación</translation>
    </message>
    <message>
        <source>The register already holds this image byte for byte: nothing was written.</source>
        <translation>La caja ya contiene esta imagen byte a byte: no se ha escrito nada.</translation>
    </message>
    <message>
        <source>Blocks to write: %d of %d (%s).</source>
        <translation>Bloques por escribir: %d de %d (%s).</translation>
    </message>
    <message>
        <source>The send stopped at block %d; blocks written before it: %s.</source>
        <translation>El envío se detuvo en el bloque %d; bloques escritos antes: %s.</translation>
    </message>
</context>
<context>
    <name>SendPreviewDialog</name>
    <message>
        <source>Table, record and field</source>
        <translation>Tabla, registro y campo</translation>
    </message>
    <message>
        <source>In the register</source>
        <translation>En la caja</translation>
    </message>
    <message>
        <source>After the send</source>
        <translation>Tras el envío</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>(the table)</source>
        <translation>(la tabla)</translation>
    </message>
    <message>
        <source>present</source>
        <translation>presente</translation>
    </message>
    <message>
        <source>absent</source>
        <translation>ausente</translation>
    </message>
    <message>
        <source>records</source>
        <translation>registros</translation>
    </message>
</context>
<context>
    <name>SerialStrings</name>
    <message>
        <source>Serial port %s does not exist.</source>
        <translation>El puerto serie %s no existe.</translation>
    </message>
    <message>
        <source>Serial port %s is in use by another program.</source>
        <translation>El puerto serie %s lo está usando otro programa.</translation>
    </message>
    <message>
        <source>Serial port %s cannot be opened: %s.</source>
        <translation>El puerto serie %s no se puede abrir: %s.</translation>
    </message>
    <message>
        <source>Serial port %s has no device behind it.</source>
        <translation>El puerto serie %s no tiene ningún dispositivo detrás.</translation>
    </message>
    <message>
        <source>%s is not a serial port.</source>
        <translation>%s no es un puerto serie.</translation>
    </message>
    <message>
        <source>No permission to open serial port %s (the user may need to join the port&apos;s group, often &quot;dialout&quot;).</source>
        <translation>Sin permiso para abrir el puerto serie %s (puede que el usuario tenga que unirse al grupo del puerto, a menudo &quot;dialout&quot;).</translation>
    </message>
    <message>
        <source>No permission to open serial port %s: %s is kept for the administrator (group &quot;root&quot;, mode %s). Ask the administrator to give it to a group of users, such as &quot;dialout&quot;.</source>
        <translation>Sin permiso para abrir el puerto serie %s: %s está reservado al administrador (grupo &quot;root&quot;, modo %s). Pida al administrador que lo asigne a un grupo de usuarios, como &quot;dialout&quot;.</translation>
    </message>
    <message>
        <source>No permission to open serial port %s: %s does not let its group &quot;%s&quot; read and write it (mode %s). Ask the administrator to allow it.</source>
        <translation>Sin permiso para abrir el puerto serie %s: %s no deja que su grupo &quot;%s&quot; lo lea y escriba (modo %s). Pida al administrador que lo permita.</translation>
    </message>
    <message>
        <source>No permission to open serial port %s: user &quot;%s&quot; is in the group &quot;%s&quot; of %s, and the system still refuses it. Ask the administrator.</source>
        <translation>Sin permiso para abrir el puerto serie %s: el usuario &quot;%s&quot; está en el grupo &quot;%s&quot; de %s, y el sistema lo sigue rechazando. Consulte al administrador.</translation>
    </message>
    <message>
        <source>No permission to open serial port %s: user &quot;%s&quot; has joined the group &quot;%s&quot; of %s, but this session started before. Log out and back in (or start the program from &quot;newgrp %s&quot;).</source>
        <translation>Sin permiso para abrir el puerto serie %s: el usuario &quot;%s&quot; se ha unido al grupo &quot;%s&quot; de %s, pero esta sesión empezó antes. Cierre la sesión y vuelva a entrar (o inicie el programa desde &quot;newgrp %s&quot;).</translation>
    </message>
    <message>
        <source>No permission to open serial port %s: %s belongs to the group &quot;%s&quot;, and user &quot;%s&quot; is not in it. Join it with &quot;sudo usermod -aG %s %s&quot;, then log out and back in.</source>
        <translation>Sin permiso para abrir el puerto serie %s: %s pertenece al grupo &quot;%s&quot;, y el usuario &quot;%s&quot; no está en él. Únase con &quot;sudo usermod -aG %s %s&quot; y luego cierre la sesión y vuelva a entrar.</translation>
    </message>
</context>
<context>
    <name>TableFileCommands</name>
    <message>
        <source>Export table</source>
        <translation>Exportar tabla</translation>
    </message>
    <message>
        <source>Exported %1 to %2</source>
        <translation>%1 exportada a %2</translation>
    </message>
    <message>
        <source>Import table</source>
        <translation>Importar tabla</translation>
    </message>
    <message>
        <source>Imported %1 %2 into %3 (%4 changed) from %5</source>
        <translation>Importados %1 %2 en %3 (%4 modificados) desde %5</translation>
    </message>
    <message>
        <source>Nothing was imported: 1 problem.</source>
        <translation>No se ha importado nada: 1 problema.</translation>
    </message>
    <message>
        <source>Nothing was imported: %1 problems.</source>
        <translation>No se ha importado nada: %1 problemas.</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... y %1 más.</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>Importar %1</translation>
    </message>
</context>
<context>
    <name>TableGrid</name>
    <message>
        <source>Text in any column</source>
        <translation>Texto en cualquier columna</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtro:</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 registros</translation>
    </message>
    <message>
        <source>%1 of %2 records</source>
        <translation>%1 de %2 registros</translation>
    </message>
</context>
<context>
    <name>TableGridModel</name>
    <message>
        <source>Edit %1, %2</source>
        <translation>Editar %1, %2</translation>
    </message>
    <message>
        <source>the register is being read or written</source>
        <translation>la caja se está leyendo o escribiendo</translation>
    </message>
    <message>
        <source>outside the table</source>
        <translation>fuera de la tabla</translation>
    </message>
    <message>
        <source>a record keeps its number</source>
        <translation>un registro conserva su número</translation>
    </message>
    <message>
        <source>
... and %1 more.</source>
        <translation>
... y %1 más.</translation>
    </message>
    <message>
        <source>%1: the table refused 1 cell.</source>
        <translation>%1: la tabla ha rechazado 1 celda.</translation>
    </message>
    <message>
        <source>%1: the table refused %2 cells.</source>
        <translation>%1: la tabla ha rechazado %2 celdas.</translation>
    </message>
</context>
<context>
    <name>TableGridView</name>
    <message>
        <source>Nothing was pasted: a block of %1 x %2 cells does not fit from %3, %4, where the grid has %5 x %6 cells left.</source>
        <translation>No se ha pegado nada: un bloque de %1 x %2 celdas no cabe a partir de %3, %4, donde a la cuadrícula le quedan %5 x %6 celdas.</translation>
    </message>
    <message>
        <source>Paste %1 cells</source>
        <translation>Pegar %1 celdas</translation>
    </message>
    <message>
        <source>Nothing was pasted</source>
        <translation>No se ha pegado nada</translation>
    </message>
    <message>
        <source>Clear %1 cells</source>
        <translation>Borrar %1 celdas</translation>
    </message>
    <message>
        <source>Nothing was cleared</source>
        <translation>No se ha borrado nada</translation>
    </message>
</context>
<context>
    <name>TillmateView</name>
    <message>
        <source>Register console</source>
        <translation>Consola de la caja</translation>
    </message>
    <message>
        <source>Load Nvram from Kx400</source>
        <translation>Cargar NVram del Kx400</translation>
    </message>
    <message>
        <source>Send Nvram to Kx400</source>
        <translation>Enviar NVram al Kx400</translation>
    </message>
    <message>
        <source>Stop Load/Send</source>
        <translation>Detener carga/envío</translation>
    </message>
    <message>
        <source>Upgrade Kx400</source>
        <translation>Actualizar Kx400</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>Activar/Desactivar</translation>
    </message>
    <message>
        <source>Autoset baud rate 38400 bps</source>
        <translation>Ajustar 38400 bps automáticamente</translation>
    </message>
    <message>
        <source>Backup before send</source>
        <translation>Copia antes de enviar</translation>
    </message>
    <message>
        <source>Verify after send</source>
        <translation>Verificar tras enviar</translation>
    </message>
    <message>
        <source>Verify all memory</source>
        <translation>Verificar toda la memoria</translation>
    </message>
    <message>
        <source>Read the register&apos;s whole memory back after a send, not only the blocks written</source>
        <translation>Tras un envío, vuelve a leer toda la memoria de la caja, no solo los bloques escritos</translation>
    </message>
    <message>
        <source>Safe send</source>
        <translation>Envío seguro</translation>
    </message>
    <message>
        <source>No time read</source>
        <translation>Hora no leída</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Data and time for Kx400</source>
        <translation>Fecha y hora del Kx400</translation>
    </message>
    <message>
        <source>Comunication port not init.</source>
        <translation>Puerto de comunicación no inicializado.</translation>
    </message>
    <message>
        <source>Comunication selected port</source>
        <translation>Puerto de comunicación seleccionado</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>Nacionalidad</translation>
    </message>
    <message>
        <source>Active Thread...</source>
        <translation>Proceso activo...</translation>
    </message>
    <message>
        <source>Bank transfert</source>
        <translation>Transferencia de bloque</translation>
    </message>
    <message>
        <source>Thread data flus</source>
        <translation>Flujo de datos del proceso</translation>
    </message>
    <message>
        <source>Load Nvr from Kx400</source>
        <translation>Carga de NVR del Kx400</translation>
    </message>
    <message>
        <source>Send Nvr to Kx400</source>
        <translation>Envío de NVR al Kx400</translation>
    </message>
    <message>
        <source>Kx400 upgrade firmware</source>
        <translation>Actualización del firmware del Kx400</translation>
    </message>
    <message>
        <source>No active thread...</source>
        <translation>Ningún proceso activo...</translation>
    </message>
    <message>
        <source>Show the register console</source>
        <translation>Mostrar la consola de la caja</translation>
    </message>
    <message>
        <source>Fold the register console away</source>
        <translation>Ocultar la consola de la caja</translation>
    </message>
</context>
<context>
    <name>TillmateViewGrid</name>
    <message>
        <source>Form</source>
        <translation>Ficha</translation>
    </message>
    <message>
        <source>One record at a time on the pages</source>
        <translation>Un registro cada vez en las páginas</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>The record tables as grids (Ctrl+G)</source>
        <translation>Las tablas de registros como cuadrículas (Ctrl+G)</translation>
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
        <translation>No se puede sincronizar la señal CTS. Apague el Kx400 e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Data and time are succesfully initialized.</source>
        <translation>Fecha y hora ajustadas correctamente.</translation>
    </message>
    <message>
        <source>Set Data/Time</source>
        <translation>Ajustar fecha/hora</translation>
    </message>
    <message>
        <source>General error on CTS data signal. Data transfert process aborted.</source>
        <translation>Error general en la señal CTS. Transferencia de datos cancelada.</translation>
    </message>
    <message>
        <source>It is impossible to comunicate with the Kx400 device from this document nationality version.\The document nationality version and the Kx400 nationality version must be equal.</source>
        <translation>No se puede comunicar con el Kx400 desde la versión nacional de este documento.\La versión nacional del documento y la del Kx400 deben ser iguales.</translation>
    </message>
    <message>
        <source>Error on GSI detection phase.
The device value returned %d is different from configuration file value %d.</source>
        <translation>Error en la detección GSI.
El valor %d devuelto por el dispositivo es distinto del valor %d del archivo de configuración.</translation>
    </message>
    <message>
        <source>Load data from Kx400</source>
        <translation>Carga de datos del Kx400</translation>
    </message>
    <message>
        <source>Load NVRam operation is will to begin. Do you want to continue?</source>
        <translation>Va a comenzar la carga de la NVRam. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Error on read the number of total addres into Kx400.</source>
        <translation>Error al leer el número total de direcciones del Kx400.</translation>
    </message>
    <message>
        <source>Command for load address from Kx400 aborted!</source>
        <translation>¡Comando de carga de direcciones del Kx400 cancelado!</translation>
    </message>
    <message>
        <source>It is not possible to allocate the necessary Pc ram memory space for load data from Kx400.</source>
        <translation>No se puede asignar en el PC la memoria necesaria para cargar los datos del Kx400.</translation>
    </message>
    <message>
        <source>Memory allocated too many small for data read from KX400.
Operation aborted.</source>
        <translation>La memoria asignada es demasiado pequeña para los datos leídos del Kx400.
Operación cancelada.</translation>
    </message>
    <message>
        <source>Data line not ready. CTS status error.</source>
        <translation>Línea de datos no preparada. Error de estado CTS.</translation>
    </message>
    <message>
        <source>Checksum error. Operation abort!</source>
        <translation>Error de suma de control. ¡Operación cancelada!</translation>
    </message>
    <message>
        <source>Stop load data process</source>
        <translation>Detener la carga de datos</translation>
    </message>
    <message>
        <source>Do you want to break the load data process from Kx400?</source>
        <translation>¿Desea interrumpir la carga de datos del Kx400?</translation>
    </message>
    <message>
        <source>An error was occurred during the load data process.
The operation aborted.</source>
        <translation>Se produjo un error durante la carga de datos.
La operación se ha cancelado.</translation>
    </message>
    <message>
        <source>Load data from Kx400 succesfully completed.</source>
        <translation>Carga de datos del Kx400 completada correctamente.</translation>
    </message>
    <message>
        <source>The data read from the Kx400 do not make a valid document (its address index does not suit them). The document was not changed.</source>
        <translation>Los datos leídos del Kx400 no forman un documento válido (su índice de direcciones no corresponde). El documento no ha cambiado.</translation>
    </message>
    <message>
        <source>Send data to Kx400</source>
        <translation>Envío de datos al Kx400</translation>
    </message>
    <message>
        <source>Send NVram operation is will to begin.
This operation will move the data present into document inside to your Kx400 device.
Every data present into Kx400 will be replaced with the data document.
Do you want to continue?</source>
        <translation>Va a comenzar el envío de la NVram.
Esta operación transfiere los datos del documento a su Kx400.
Todos los datos del Kx400 se sustituirán por los del documento.
¿Desea continuar?</translation>
    </message>
    <message>
        <source>Error on setting the baud rate at 38400 bps, the process abort!
Tray again. Disable the autoset baud rate detection.</source>
        <translation>¡Error al ajustar la velocidad a 38400 bps, proceso cancelado!
Inténtelo de nuevo con el ajuste automático de velocidad desactivado.</translation>
    </message>
    <message>
        <source>Stop send data process</source>
        <translation>Detener el envío de datos</translation>
    </message>
    <message>
        <source>You can break the send data process from Kx400. If You break this operation remember that You must complete the send data process before to use the Kx400. If the send data process is non complete and Yuo use your device, it is possible that: every Kx400 data can be loss.
 Do you want to break the send data process from Kx400?</source>
        <translation>Puede interrumpir el envío de datos al Kx400. Si lo interrumpe, recuerde que debe completar un envío antes de usar el Kx400. Si el envío no está completo y usa el dispositivo, pueden perderse todos los datos del Kx400.
 ¿Desea interrumpir el envío de datos al Kx400?</translation>
    </message>
    <message>
        <source>Error on comunication port. This device not return at 9600 baud.
Operation abort!</source>
        <translation>Error en el puerto de comunicación. El dispositivo no vuelve a 9600 baudios.
¡Operación cancelada!</translation>
    </message>
    <message>
        <source>An error was occurred during the send data process.
The operation aborted.</source>
        <translation>Se produjo un error durante el envío de datos.
La operación se ha cancelado.</translation>
    </message>
    <message>
        <source>Send data from Kx400 succesfully completed.</source>
        <translation>Envío de datos al Kx400 completado correctamente.</translation>
    </message>
    <message>
        <source>Kx400 Baud rate is: %d, but  Comunication Pc port baud rate is: %d! Comunication process aborted</source>
        <translation>¡La velocidad del Kx400 es %d, pero la del puerto del PC es %d! Comunicación cancelada</translation>
    </message>
    <message>
        <source>The your Kx400 firmware is very old.
Plese upgrade your device with a new firmware version.</source>
        <translation>El firmware de su Kx400 es muy antiguo.
Actualice el dispositivo con una versión nueva del firmware.</translation>
    </message>
    <message>
        <source>The Kx400 firmware is too many new for this program release.
This program could not be enabled to menage right the Kx400 data.
Do you want to continue anyhow?</source>
        <translation>El firmware del Kx400 es demasiado reciente para esta versión del programa.
Puede que el programa no gestione correctamente los datos del Kx400.
¿Desea continuar de todos modos?</translation>
    </message>
    <message>
        <source>The Kx400 data are not manage by this software version.
This firmware version is not manage by this program version.
Thi operation is not possible!</source>
        <translation>Esta versión del software no gestiona los datos del Kx400.
Esta versión del programa no gestiona esta versión del firmware.
¡Operación no posible!</translation>
    </message>
    <message>
        <source>The release value get from the (%s) printer are not valid.
Veryfy if there are the general comunications problems.</source>
        <translation>El valor de versión leído de la impresora (%s) no es válido.
Compruebe si hay problemas de comunicación.</translation>
    </message>
    <message>
        <source>Thr document data is not compatible with the Kx400 firmware release.
The operation aborted!</source>
        <translation>Los datos del documento no son compatibles con la versión del firmware del Kx400.
¡Operación cancelada!</translation>
    </message>
    <message>
        <source>Upgrade Kx400</source>
        <translation>Actualizar Kx400</translation>
    </message>
    <message>
        <source>The upgrade process is stopped by user.</source>
        <translation>El usuario ha detenido la actualización.</translation>
    </message>
    <message>
        <source>The release value: %s returned by the device is not a valid format value. The device is bad or You have a problem on the serial comunication port.</source>
        <translation>El valor de versión %s devuelto por el dispositivo no tiene un formato válido. El dispositivo está averiado o hay un problema en el puerto serie.</translation>
    </message>
    <message>
        <source>You are still to upgrade your device witch an old firmware version (%s). The current release version of firmware is: %s. Do you want to continue this operation?</source>
        <translation>Va a actualizar el dispositivo con una versión antigua del firmware (%s). La versión actual del firmware es: %s. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>The upgrade operation will reset every data into non volatile ram. Before the upgrade operation print out the differrend invoice (if this option is enable).
 Also print out the day report.
If it is necessary get a backup of data into your device.</source>
        <translation>La actualización borra todos los datos de la memoria no volátil. Antes de actualizar, imprima las facturas diferidas (si la opción está activa).
 Imprima también el informe del día.
Si es necesario, haga una copia de los datos del dispositivo.</translation>
    </message>
    <message>
        <source>File: %s for upgrade operation not open. Verify if this file is in use by another process.</source>
        <translation>Archivo de actualización %s no abierto. Compruebe si otro proceso lo está usando.</translation>
    </message>
    <message>
        <source>Is not possible to load the %d esim upgrade bank flash into Pc memory. Dinamic allocation process failed.</source>
        <translation>No se puede cargar en la memoria del PC el banco flash %d de la actualización. Falló la asignación dinámica.</translation>
    </message>
    <message>
        <source>Not all file: %s for upgrade firmware is load into Pc ram. Operation aborted!</source>
        <translation>El archivo de actualización %s no se ha cargado por completo en la memoria del PC. ¡Operación cancelada!</translation>
    </message>
    <message>
        <source>Not all file %s is load on Pc Ram. Load %d byte instead %d.</source>
        <translation>El archivo %s no se ha cargado por completo en la memoria del PC. Cargados %d bytes en lugar de %d.</translation>
    </message>
    <message>
        <source>Decoded operation failed. Operation aborted!</source>
        <translation>Falló la decodificación. ¡Operación cancelada!</translation>
    </message>
    <message>
        <source>You have ended the upgrade operation. Remember that: reset your KX400 (tour-off and tour-on the device).</source>
        <translation>Ha terminado la actualización. Recuerde reiniciar el Kx400 (apagar y encender el dispositivo).</translation>
    </message>
    <message>
        <source>Error checksum. Operation aborted!</source>
        <translation>Error de suma de control. ¡Operación cancelada!</translation>
    </message>
    <message>
        <source>Bank not delet or not programmed. Operation Aborted!</source>
        <translation>Banco no borrado o no programado. ¡Operación cancelada!</translation>
    </message>
    <message>
        <source>Default case. Generic comunication problem. Operation aborted!</source>
        <translation>Caso no previsto. Problema genérico de comunicación. ¡Operación cancelada!</translation>
    </message>
    <message>
        <source>Upgrade operation succesfully completed.</source>
        <translation>Actualización completada correctamente.</translation>
    </message>
    <message>
        <source>Upgrade operation not succesfully completed.</source>
        <translation>La actualización no se ha completado.</translation>
    </message>
    <message>
        <source>The %d bank flash was programmed but the Kx400 does not answer any more.
Reset your KX400 (tour-off and tour-on the device) and upgrade it again.</source>
        <translation>El banco flash %d se programó pero el Kx400 ya no responde.
Reinicie el Kx400 (apagar y encender el dispositivo) y actualícelo de nuevo.</translation>
    </message>
    <message>
        <source>The transfer was not completed.</source>
        <translation>La transferencia no se ha completado.</translation>
    </message>
    <message>
        <source>Nothing was loaded and the document was not changed. Connect the Kx400 again and load again.</source>
        <translation>No se ha cargado nada y el documento no ha cambiado. Vuelva a conectar el Kx400 y cargue de nuevo.</translation>
    </message>
    <message>
        <source>The register&apos;s memory may be partly written; send again.</source>
        <translation>La memoria de la caja puede estar escrita solo en parte; envíe de nuevo.</translation>
    </message>
    <message>
        <source>The register&apos;s firmware may be partly written: reset your KX400 (tour-off and tour-on the device) and upgrade it again.</source>
        <translation>El firmware de la caja puede estar escrito solo en parte: reinicie el Kx400 (apagar y encender el dispositivo) y actualícelo de nuevo.</translation>
    </message>
    <message>
        <source>The register&apos;s clock was not read or set.</source>
        <translation>El reloj de la caja no se ha leído ni ajustado.</translation>
    </message>
    <message>
        <source>The Kx400 clock reads %s after it was set to %s.
The clock was not set.</source>
        <translation>El reloj del Kx400 marca %s tras ajustarlo a %s.
El reloj no se ha ajustado.</translation>
    </message>
    <message>
        <source>The Kx400 clock now reads %s.</source>
        <translation>El reloj del Kx400 marca ahora %s.</translation>
    </message>
    <message>
        <source>about %ld seconds at %lu baud</source>
        <translation>unos %ld segundos a %lu baudios</translation>
    </message>
    <message>
        <source>about %ld minute at %lu baud</source>
        <translation>aproximadamente %ld minuto a %lu baudios</translation>
    </message>
    <message>
        <source>about %ld minutes at %lu baud</source>
        <translation>unos %ld minutos a %lu baudios</translation>
    </message>
    <message>
        <source>Expected duration: %s.</source>
        <translation>Duración prevista: %s.</translation>
    </message>
    <message>
        <source>Expected duration: %s (%s).</source>
        <translation>Duración prevista: %s (%s).</translation>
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
        <translation>Uso: tillmate [OPCIONES] [ARCHIVO.kxn]
Programa la caja registradora fiscal Kx400 por un puerto serie: carga su memoria en un
documento, la edita tabla por tabla, la envía de vuelta, ajusta el reloj y actualiza el
firmware.

Opciones:
  ARCHIVO.kxn                 abre este documento al iniciar
  -p, --print ARCHIVO.kxn     imprime el documento en la impresora actual y sale
  --install-settings DIR      escribe los ajustes de la instalación en DIR y sale
  --help-file NOMBRE          con --install-settings: el archivo de ayuda en DIR
                              (por defecto Tillmate.html)
  --set-dump-password         lee de la entrada estándar una nueva contraseña para el
                              volcado de la NVRAM y sale
  --version                   muestra la versión y sale
  -h, --help                  muestra esta ayuda y sale

El primer inicio de un Tillmate instalado escribe los ajustes de la instalación en la que
se encuentra. Los registros, archivos de depuración y volcados van a
~/.local/share/Tillmate cuando la carpeta de instalación es de solo lectura. También se
aceptan las opciones de Qt (-platform, -style, ...).
</translation>
    </message>
</context>
</TS>
