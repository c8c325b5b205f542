<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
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
        <translation>Programa de programação da caixa registadora fiscal Velmar Kx400.
Carrega, edita, guarda e envia a programação da caixa por RS-232.
Velmar</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versão:</translation>
    </message>
</context>
<context>
    <name>CDoubleWidthEdit</name>
    <message>
        <source>At most %1 characters, and a double-width character takes two: the line is full.</source>
        <translation>No máximo %1 caracteres, e um carácter de largura dupla ocupa dois: a linha está cheia.</translation>
    </message>
    <message>
        <source>Nothing can be typed or erased right after a double-width mark &apos;~&apos;.</source>
        <translation>Logo a seguir a uma marca de largura dupla &apos;~&apos; não se pode escrever nem apagar.</translation>
    </message>
</context>
<context>
    <name>CFilterEdit</name>
    <message>
        <source>This field takes no typing.</source>
        <translation>Este campo não aceita escrita.</translation>
    </message>
    <message>
        <source>The register cannot print &quot;%1&quot;: it was left out.</source>
        <translation>A caixa não consegue imprimir &quot;%1&quot;: foi omitido.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not allowed here.</source>
        <translation>&quot;%1&quot; não é permitido aqui.</translation>
    </message>
    <message>
        <source>Press the key once for each character.</source>
        <translation>Prima a tecla uma vez por cada carácter.</translation>
    </message>
    <message>
        <source>At most %1 characters: the field is full.</source>
        <translation>No máximo %1 caracteres: o campo está cheio.</translation>
    </message>
    <message>
        <source>Not pasted: &quot;%1&quot;.</source>
        <translation>Não colado: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Up and Down step whole numbers from %1 to %2.</source>
        <translation>Cima e Baixo percorrem os números inteiros de %1 a %2.</translation>
    </message>
</context>
<context>
    <name>CNumberEdit</name>
    <message>
        <source>This number has no decimals.</source>
        <translation>Este número não tem casas decimais.</translation>
    </message>
    <message>
        <source>Only digits, &apos;+&apos; and &apos;-&apos; go here.</source>
        <translation>Aqui só entram algarismos, &apos;+&apos; e &apos;-&apos;.</translation>
    </message>
    <message>
        <source>The number already has its decimal separator.</source>
        <translation>O número já tem o separador decimal.</translation>
    </message>
    <message>
        <source>At most 1 decimal: the number is complete.</source>
        <translation>No máximo 1 casa decimal: o número está completo.</translation>
    </message>
    <message>
        <source>At most %1 decimals: the number is complete.</source>
        <translation>No máximo %1 casas decimais: o número está completo.</translation>
    </message>
    <message>
        <source>Only digits, &apos;+&apos;, &apos;-&apos; and one &apos;.&apos; or &apos;,&apos; go here.</source>
        <translation>Aqui só entram algarismos, &apos;+&apos;, &apos;-&apos; e um único &apos;.&apos; ou &apos;,&apos;.</translation>
    </message>
</context>
<context>
    <name>ClipboardCommands</name>
    <message>
        <source>Paste document</source>
        <translation>Colar documento</translation>
    </message>
    <message>
        <source>Paste sheet</source>
        <translation>Colar ficha</translation>
    </message>
</context>
<context>
    <name>ClipboardStrings</name>
    <message>
        <source>Source data type not valid for this operation.</source>
        <translation>O tipo dos dados de origem não é válido para esta operação.</translation>
    </message>
    <message>
        <source>Data destination no valid. Copy operation not possible.</source>
        <translation>Destino dos dados inválido. Não é possível copiar.</translation>
    </message>
    <message>
        <source>Past operation is possible only between document with same nationality!
Operation not possible!</source>
        <translation>Só é possível colar entre documentos da mesma nacionalidade!
Operação impossível!</translation>
    </message>
    <message>
        <source>It is not possible to copy data from a document version most recently to a document version minus recently.</source>
        <translation>Não é possível copiar dados de uma versão de documento mais recente para uma mais antiga.</translation>
    </message>
    <message>
        <source>The Nvr stored into origin document is not compatible with the Nvr of destination document.
It will not transfert.
If you have a recording invoice option enable, the recording invoice buffer will be save.</source>
        <translation>A NVR do documento de origem não é compatível com a NVR do documento de destino.
Não será transferida.
Se a opção de registo de faturas estiver ativa, o buffer de registo de faturas será mantido.</translation>
    </message>
    <message>
        <source>The Nvr stored into origin document is not compatible with the Nvr of destination document.
It will not transfert.</source>
        <translation>A NVR do documento de origem não é compatível com a NVR do documento de destino.
Não será transferida.</translation>
    </message>
    <message>
        <source>Verify if the change euro value is correctly pasted.</source>
        <translation>Verifique se o valor do câmbio euro foi colado corretamente.</translation>
    </message>
    <message>
        <source>The data on the clipboard cannot be pasted: %s.
The document is left as it was.</source>
        <translation>Os dados da área de transferência não podem ser colados: %s.
O documento fica como estava.</translation>
    </message>
    <message>
        <source>Conventions can be pasted only between documents of the same version!
Operation not possible!</source>
        <translation>Os convénios só podem ser colados entre documentos da mesma versão!
Operação impossível!</translation>
    </message>
    <message>
        <source>the clipboard no longer holds the data of the last copy</source>
        <translation>a área de transferência já não contém os dados da última cópia</translation>
    </message>
    <message>
        <source>Paste the whole document from the clipboard into this document?
It replaces every table, the options, the receipt heading and the Nvr image of this document; its cover stays as it is.
Yes pastes, No leaves the document as it is.</source>
        <translation>Colar o documento completo da área de transferência neste documento?
Substitui todas as tabelas, as opções, o cabeçalho do talão e a imagem NVR deste documento; a capa fica como está.
Sim cola, Não deixa o documento como está.</translation>
    </message>
    <message>
        <source>The clipboard holds the table of the &quot;%s&quot; page, and another page is on show.
Paste it into the &quot;%s&quot; page of this document?</source>
        <translation>A área de transferência contém a tabela da página &quot;%s&quot; e está visível outra página.
Colá-la na página &quot;%s&quot; deste documento?</translation>
    </message>
    <message>
        <source>The clipboard holds the table of the &quot;%s&quot; page, which this document does not have.
Nothing was pasted.</source>
        <translation>A área de transferência contém a tabela da página &quot;%s&quot;, que este documento não tem.
Nada foi colado.</translation>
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
        <translation>Descrição 1</translation>
    </message>
    <message>
        <source>Description 2</source>
        <translation>Descrição 2</translation>
    </message>
    <message>
        <source>Price 1</source>
        <translation>Preço 1</translation>
    </message>
    <message>
        <source>Price 2</source>
        <translation>Preço 2</translation>
    </message>
    <message>
        <source>Max amount</source>
        <translation>Montante máximo</translation>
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
        <translation>Venda única</translation>
    </message>
    <message>
        <source>Plu</source>
        <translation>PLU</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preço</translation>
    </message>
    <message>
        <source>Depart Number</source>
        <translation>Número do departamento</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Company head</source>
        <translation>Denominação social</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Morada</translation>
    </message>
    <message>
        <source>C.F./P.VAT</source>
        <translation>NIF/NIPC</translation>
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
        <translation>Sociedade</translation>
    </message>
    <message>
        <source>Society head</source>
        <translation>Denominação social</translation>
    </message>
    <message>
        <source>Unconditional discound [%]</source>
        <translation>Desconto incondicional [%]</translation>
    </message>
    <message>
        <source>Convention</source>
        <translation>Convénio</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>VAT Rate</source>
        <translation>Taxa de IVA</translation>
    </message>
    <message>
        <source>Rate [%]</source>
        <translation>Taxa [%]</translation>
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
        <translation>Nome e apelido</translation>
    </message>
    <message>
        <source>Receipt heading</source>
        <translation>Cabeçalho do talão</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensagens</translation>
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
        <translation>Erro VlConv.dll</translation>
    </message>
    <message>
        <source>Too many char into control.</source>
        <translation>Demasiados caracteres no campo.</translation>
    </message>
    <message>
        <source>The last char insert is not valid.</source>
        <translation>O último carácter introduzido não é válido.</translation>
    </message>
    <message>
        <source>Erro on the CF or PI code inserted.</source>
        <translation>Erro no NIF ou NIPC introduzido.</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Atenção!</translation>
    </message>
    <message>
        <source>
Imposibile trovare parola chiave:</source>
        <translation>
Palavra-chave não encontrada:</translation>
    </message>
    <message>
        <source> verificare integrità file di configurazione: </source>
        <translation> verifique a integridade do ficheiro de configuração: </translation>
    </message>
    <message>
        <source>
Dati errati in file di configurazione: %s. Non trovato parola chiave %s. Impossibile caricare dati di configurazione stampante.</source>
        <translation>
Dados errados no ficheiro de configuração: %s. Palavra-chave %s não encontrada. Não é possível carregar a configuração da impressora.</translation>
    </message>
    <message>
        <source>Errore dati in file di configurazione</source>
        <translation>Erro de dados no ficheiro de configuração</translation>
    </message>
    <message>
        <source>
File di configurazione: %s non aperto. Impossibile caricare dati di configurazione stampante.</source>
        <translation>
Ficheiro de configuração: %s não aberto. Não é possível carregar a configuração da impressora.</translation>
    </message>
    <message>
        <source>
File di debug per CfgFilesApp: %s non aperto. Impossibile caricare dati di configurazione stampante.</source>
        <translation>
Ficheiro de depuração de CfgFilesApp: %s não aberto. Não é possível carregar a configuração da impressora.</translation>
    </message>
    <message>
        <source>Errore apertura file di debug</source>
        <translation>Erro ao abrir o ficheiro de depuração</translation>
    </message>
    <message>
        <source>VlConv</source>
        <translation>VlConv</translation>
    </message>
    <message>
        <source>Configuration file %s not open.</source>
        <translation>Ficheiro de configuração %s não aberto.</translation>
    </message>
    <message>
        <source>Configuration file %s has no valid data.</source>
        <translation>O ficheiro de configuração %s não tem dados válidos.</translation>
    </message>
    <message>
        <source>Debug file %s not open.</source>
        <translation>Ficheiro de depuração %s não aberto.</translation>
    </message>
    <message>
        <source>Bad size for command %s.  Verify integrity of configuration file %s.</source>
        <translation>Tamanho errado do comando %s. Verifique a integridade do ficheiro de configuração %s.</translation>
    </message>
    <message>
        <source>Impossible to load option %s. Verify integrity of configuration file %s.</source>
        <translation>Não é possível carregar a opção %s. Verifique a integridade do ficheiro de configuração %s.</translation>
    </message>
    <message>
        <source>Impossible to load key word %s. Verify integrity of configuration file %s.</source>
        <translation>Não é possível carregar a palavra-chave %s. Verifique a integridade do ficheiro de configuração %s.</translation>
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
        <translation>Definições de moeda</translation>
    </message>
    <message>
        <source>Currency type</source>
        <translation>Tipo de moeda</translation>
    </message>
    <message>
        <source>National currency</source>
        <translation>Moeda nacional</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>Integer/Decimal currency tipe</source>
        <translation>Moeda inteira/decimal</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Inteira</translation>
    </message>
    <message>
        <source>Set the right currency value.</source>
        <translation>Defina o valor correto da moeda.</translation>
    </message>
</context>
<context>
    <name>DialogInitDevice</name>
    <message>
        <source>Set the device comunication port.</source>
        <translation>Defina a porta de comunicação do dispositivo.</translation>
    </message>
    <message>
        <source>Remember to</source>
        <translation>Lembre-se de</translation>
    </message>
    <message>
        <source>1) Tour On the device.</source>
        <translation>1) Ligar o dispositivo.</translation>
    </message>
    <message>
        <source>2) Set the device comunication port option on serial pc port.</source>
        <translation>2) Definir a opção de porta de comunicação do dispositivo em porta série do PC.</translation>
    </message>
    <message>
        <source>Do not show this message again.</source>
        <translation>Não voltar a mostrar esta mensagem.</translation>
    </message>
</context>
<context>
    <name>DialogNationality</name>
    <message>
        <source>Select the Kx400 nationality version</source>
        <translation>Selecione a versão nacional do Kx400</translation>
    </message>
    <message>
        <source>Nationality model</source>
        <translation>Modelo nacional</translation>
    </message>
    <message>
        <source>Nationality Selected</source>
        <translation>Nacionalidade selecionada</translation>
    </message>
</context>
<context>
    <name>DialogNetworkPort</name>
    <message>
        <source>Type the address of the serial server, such as rfc2217://shop7.example:2000 or tcp://10.0.0.5:4001.</source>
        <translation>Escreva o endereço do servidor série, por exemplo rfc2217://shop7.example:2000 ou tcp://10.0.0.5:4001.</translation>
    </message>
    <message>
        <source> is no network address: write rfc2217://HOST:PORT or tcp://HOST:PORT.</source>
        <translation> não é um endereço de rede: escreva rfc2217://HOST:PORTA ou tcp://HOST:PORTA.</translation>
    </message>
    <message>
        <source>Network port</source>
        <translation>Porta de rede</translation>
    </message>
    <message>
        <source>&amp;Address of the serial server:</source>
        <translation>&amp;Endereço do servidor série:</translation>
    </message>
    <message>
        <source>rfc2217://HOST:PORT for ser2net or a device server that sets the line;
tcp://HOST:PORT for a raw server at its own speed (add ?baud=N).
Add ?cts=off for a server that reports no CTS.</source>
        <translation>rfc2217://HOST:PORTA para ser2net ou um servidor de dispositivos que define a linha;
tcp://HOST:PORTA para um servidor simples à sua própria velocidade (acrescente ?baud=N).
Acrescente ?cts=off para um servidor que não indica o CTS.</translation>
    </message>
</context>
<context>
    <name>DialogOverlapped</name>
    <message>
        <source>Overlapped data option</source>
        <translation>Opção de sobreposição de dados</translation>
    </message>
    <message>
        <source>Check it if you want to overlapp the document data on the Kx400 data.
Not check it if you want display the Kx400 data.</source>
        <translation>Assinale para sobrepor os dados do documento aos do Kx400.
Não assinale para mostrar os dados do Kx400.</translation>
    </message>
</context>
<context>
    <name>DialogPassword</name>
    <message>
        <source>Password </source>
        <translation>Palavra-passe </translation>
    </message>
    <message>
        <source>Insert password</source>
        <translation>Introduza a palavra-passe</translation>
    </message>
</context>
<context>
    <name>DialogSelectUpgFl</name>
    <message>
        <source>Select file for upgrade operation</source>
        <translation>Selecione o ficheiro de atualização</translation>
    </message>
    <message>
        <source>Default file name</source>
        <translation>Nome de ficheiro predefinido</translation>
    </message>
    <message>
        <source>Change file</source>
        <translation>Mudar de ficheiro</translation>
    </message>
    <message>
        <source>Velmar Printers Upgrade Files (*.psw)</source>
        <translation>Ficheiros de atualização de impressoras Velmar (*.psw)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os ficheiros (*)</translation>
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
        <translation>Não foi detetada nenhuma porta de comunicação no sistema.
Verifique se as portas estão bem configuradas.</translation>
    </message>
</context>
<context>
    <name>DialogTableChoice</name>
    <message>
        <source>Receipt heading</source>
        <translation>Cabeçalho do talão</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensagens</translation>
    </message>
    <message>
        <source>&amp;Table:</source>
        <translation>&amp;Tabela:</translation>
    </message>
    <message>
        <source>Comma (,)</source>
        <translation>Vírgula (,)</translation>
    </message>
    <message>
        <source>Semicolon (;), as Italian, Spanish and French spreadsheets write it</source>
        <translation>Ponto e vírgula (;), como o escrevem as folhas de cálculo italianas, espanholas e francesas</translation>
    </message>
    <message>
        <source>Column &amp;titles beside the names</source>
        <translation>&amp;Títulos das colunas junto aos nomes</translation>
    </message>
    <message>
        <source>The header reads &quot;Depart Number (department)&quot;; an import reads it too</source>
        <translation>O cabeçalho indica &quot;Depart Number (department)&quot;; uma importação também o lê</translation>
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
        <translation>Parar</translation>
    </message>
</context>
<context>
    <name>DiaologSelectComPort</name>
    <message>
        <source>Select the system comunication port</source>
        <translation>Porta de comunicação do sistema</translation>
    </message>
    <message>
        <source>Avaible port</source>
        <translation>Portas disponíveis</translation>
    </message>
    <message>
        <source>Selected port</source>
        <translation>Porta selecionada</translation>
    </message>
    <message>
        <source>The port to open: chosen above, or typed (a port no list shows, such as the /dev/pts path that kx400-sim prints, or a network address)</source>
        <translation>A porta a abrir: escolhida acima ou escrita (uma porta que nenhuma lista mostra, como o caminho /dev/pts que o kx400-sim imprime, ou um endereço de rede)</translation>
    </message>
    <message>
        <source>&amp;Network port...</source>
        <translation>Porta de &amp;rede...</translation>
    </message>
    <message>
        <source>A serial server on the network (ser2net, a device server): rfc2217://HOST:PORT or tcp://HOST:PORT</source>
        <translation>Um servidor série na rede (ser2net, um servidor de dispositivos): rfc2217://HOST:PORTA ou tcp://HOST:PORTA</translation>
    </message>
    <message>
        <source>Choose a port from the list, or type its name.</source>
        <translation>Escolha uma porta da lista ou escreva o seu nome.</translation>
    </message>
    <message>
        <source>Simulated Kx400 register</source>
        <translation>Caixa Kx400 simulada</translation>
    </message>
    <message>
        <source>network port, used lately</source>
        <translation>porta de rede, usada recentemente</translation>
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
        <translation>Endereço não encontrado.</translation>
    </message>
    <message>
        <source>Debug file %s not open.</source>
        <translation>Ficheiro de depuração %s não aberto.</translation>
    </message>
    <message>
        <source>Memory allocation error! Impossible to create  invoice recording buffer. Close program (before store all data)!</source>
        <translation>Erro de atribuição de memória! Não é possível criar o buffer de registo de faturas. Feche o programa (depois de guardar todos os dados)!</translation>
    </message>
    <message>
        <source>Invoice recording buffer is corrupted. This buffer is not copied into nvr of your Kx400.</source>
        <translation>O buffer de registo de faturas está danificado. Não é copiado para a NVR do seu Kx400.</translation>
    </message>
    <message>
        <source>No free memory space for allocate data struct needed.
Document creation aborted!</source>
        <translation>Sem memória livre para as estruturas de dados necessárias.
Criação do documento cancelada!</translation>
    </message>
    <message>
        <source>Impossible to allocate the ram space for the address data struct.
Reboot your Pc and try again.</source>
        <translation>Não é possível atribuir memória à estrutura de endereços.
Reinicie o PC e tente novamente.</translation>
    </message>
    <message>
        <source>It is not possible to allocate the necessary Pc ram memory space for load data from Kx400.</source>
        <translation>Não é possível atribuir no PC a memória necessária para carregar os dados do Kx400.</translation>
    </message>
    <message>
        <source>The Load/Save data process is in running mode. Is not possible to close the Document when every process is running.
First close it and after close the docoment.</source>
        <translation>O carregamento/envio de dados está em curso. Não é possível fechar o documento enquanto um processo está ativo.
Termine primeiro o processo e depois feche o documento.</translation>
    </message>
    <message>
        <source>NOT create succesfully file %s</source>
        <translation>Ficheiro %s NÃO criado</translation>
    </message>
    <message>
        <source>%s NOT succesfully activated</source>
        <translation>%s NÃO ativado</translation>
    </message>
    <message>
        <source>File %s creato con successo</source>
        <translation>Ficheiro %s criado com êxito</translation>
    </message>
    <message>
        <source>Password errata</source>
        <translation>Palavra-passe errada</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>The document file %s cannot be read: %s.
The document is not opened.</source>
        <translation>O ficheiro de documento %s não pode ser lido: %s.
O documento não é aberto.</translation>
    </message>
    <message>
        <source>The document file %s cannot be saved: %s.
The file on disk is left as it was.</source>
        <translation>O ficheiro de documento %s não pode ser guardado: %s.
O ficheiro no disco fica como estava.</translation>
    </message>
    <message>
        <source>The file %s cannot be imported: %s.
The document is left as it was.</source>
        <translation>O ficheiro %s não pode ser importado: %s.
O documento fica como estava.</translation>
    </message>
    <message>
        <source>The nationality &quot;%s&quot; is not known.
The nationalities are ITALY, ENGLISH, SWEDISH, ESPANA, PORTUGAL and FRANCE.</source>
        <translation>A nacionalidade &quot;%s&quot; não é conhecida.
As nacionalidades são ITALY, ENGLISH, SWEDISH, ESPANA, PORTUGAL e FRANCE.</translation>
    </message>
    <message>
        <source>A *.kxd file can be imported only into a new ITALY document.</source>
        <translation>Um ficheiro *.kxd só pode ser importado para um documento ITALY novo.</translation>
    </message>
    <message>
        <source>No save</source>
        <translation>Não guardado</translation>
    </message>
    <message>
        <source>Note..</source>
        <translation>Nota..</translation>
    </message>
    <message>
        <source>the VAT rate %s %% is outside 0 to 100 %%</source>
        <translation>a taxa de IVA %s %% está fora de 0 a 100 %%</translation>
    </message>
    <message>
        <source>the price %s is greater than maxAmount %s</source>
        <translation>o preço %s excede o montante máximo %s</translation>
    </message>
    <message>
        <source>a department with a price needs a description (description1)</source>
        <translation>um departamento com preço precisa de uma descrição (descrição 1)</translation>
    </message>
    <message>
        <source>a PLU with a price needs a description</source>
        <translation>um PLU com preço precisa de uma descrição</translation>
    </message>
    <message>
        <source>department %lld is not one of the document&apos;s %d department (0 is none)</source>
        <translation>o departamento %lld não é um departamento do documento, que tem %d (0 é nenhum)</translation>
    </message>
    <message>
        <source>department %lld is not one of the document&apos;s %d departments (0 is none)</source>
        <translation>o departamento %lld não é um dos %d departamentos do documento (0 é nenhum)</translation>
    </message>
</context>
<context>
    <name>DocumentReport</name>
    <message>
        <source>Kx400 programming - %1</source>
        <translation>Programação do Kx400 - %1</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>Nacionalidade</translation>
    </message>
    <message>
        <source>Data version</source>
        <translation>Versão dos dados</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>(not saved)</source>
        <translation>(não guardado)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Criado</translation>
    </message>
    <message>
        <source>Last saved</source>
        <translation>Última gravação</translation>
    </message>
    <message>
        <source>Register data</source>
        <translation>Dados da caixa</translation>
    </message>
    <message>
        <source>Loaded from the Kx400</source>
        <translation>Carregados do Kx400</translation>
    </message>
    <message>
        <source>Not loaded</source>
        <translation>Não carregados</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>VAT rates</source>
        <translation>Taxas de IVA</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taxa</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Departamentos</translation>
    </message>
    <message>
        <source>Description 1</source>
        <translation>Descrição 1</translation>
    </message>
    <message>
        <source>Description 2</source>
        <translation>Descrição 2</translation>
    </message>
    <message>
        <source>Price 1</source>
        <translation>Preço 1</translation>
    </message>
    <message>
        <source>Price 2</source>
        <translation>Preço 2</translation>
    </message>
    <message>
        <source>Max amount</source>
        <translation>Montante máximo</translation>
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
        <translation>Venda única</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preço</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <source>Company head</source>
        <translation>Denominação social</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Morada</translation>
    </message>
    <message>
        <source>Fiscal code</source>
        <translation>Número fiscal</translation>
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
        <translation>Denominação social</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Desconto</translation>
    </message>
    <message>
        <source>Ticket day</source>
        <translation>Vales de refeição</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>IVA</translation>
    </message>
    <message>
        <source>Parcelling</source>
        <translation>Repartição</translation>
    </message>
    <message>
        <source>Conventions</source>
        <translation>Convénios</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Society</source>
        <translation>Sociedade</translation>
    </message>
    <message>
        <source>Modifiers</source>
        <translation>Modificadores</translation>
    </message>
    <message>
        <source>Receipt heading</source>
        <translation>Cabeçalho do talão</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Form sizes [mm]</source>
        <translation>Formato do impresso [mm]</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Impresso</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Cabeçalho</translation>
    </message>
    <message>
        <source>Beat</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Entalhe</translation>
    </message>
    <message>
        <source>Slip header</source>
        <translation>Cabeçalho slip</translation>
    </message>
    <message>
        <source>Slip beat</source>
        <translation>Linha slip</translation>
    </message>
    <message>
        <source>Euro exchange</source>
        <translation>Câmbio euro</translation>
    </message>
    <message>
        <source>Euro currency</source>
        <translation>Moeda euro</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Câmbio</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensagens</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Opção</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>Arredondamento</translation>
    </message>
    <message>
        <source>Machine number</source>
        <translation>Número da máquina</translation>
    </message>
    <message>
        <source>Heading mode</source>
        <translation>Modo do cabeçalho</translation>
    </message>
    <message>
        <source>Automatic alignment</source>
        <translation>Alinhamento automático</translation>
    </message>
    <message>
        <source>Print date/time</source>
        <translation>Imprimir data/hora</translation>
    </message>
    <message>
        <source>Document type</source>
        <translation>Tipo de documento</translation>
    </message>
    <message>
        <source>Beep keys</source>
        <translation>Som das teclas</translation>
    </message>
    <message>
        <source>Operator compulsory</source>
        <translation>Operador obrigatório</translation>
    </message>
    <message>
        <source>Ticket copy</source>
        <translation>Cópia do talão</translation>
    </message>
    <message>
        <source>Caption and price 2</source>
        <translation>Descrição e preço 2</translation>
    </message>
    <message>
        <source>Secondary read</source>
        <translation>Leitura secundária</translation>
    </message>
    <message>
        <source>Price decimals</source>
        <translation>Casas decimais do preço</translation>
    </message>
    <message>
        <source>Number of copies</source>
        <translation>Número de cópias</translation>
    </message>
    <message>
        <source>Differential invoice</source>
        <translation>Fatura diferida</translation>
    </message>
    <message>
        <source>Optional ticket print</source>
        <translation>Impressão facultativa do talão</translation>
    </message>
    <message>
        <source>Protected menu</source>
        <translation>Menu protegido</translation>
    </message>
    <message>
        <source>Show only change</source>
        <translation>Mostrar só o troco</translation>
    </message>
    <message>
        <source>Department stub mode</source>
        <translation>Departamento em modo talão</translation>
    </message>
    <message>
        <source>Show client balance</source>
        <translation>Mostrar saldo do cliente</translation>
    </message>
    <message>
        <source>Scrolled message</source>
        <translation>Mensagem deslizante</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>PLU (%1 of %2 in use)</source>
        <translation>PLU (%1 de %2 em uso)</translation>
    </message>
</context>
<context>
    <name>DocumentUndo</name>
    <message>
        <source>This step cannot be redone: its records have been changed since, by a page, a load, a paste or an import.</source>
        <translation>Este passo não pode ser refeito: os seus registos foram alterados entretanto por uma ficha, um carregamento, uma colagem ou uma importação.</translation>
    </message>
    <message>
        <source>This step cannot be undone: its records have been changed since, by a page, a load, a paste or an import.</source>
        <translation>Este passo não pode ser anulado: os seus registos foram alterados entretanto por uma ficha, um carregamento, uma colagem ou uma importação.</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Refazer %1</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Anular %1</translation>
    </message>
</context>
<context>
    <name>FieldRuleStrings</name>
    <message>
        <source>the character %s is not in the register&apos;s set</source>
        <translation>o carácter %s não está no conjunto da caixa</translation>
    </message>
    <message>
        <source>longer than %d character</source>
        <translation>mais longo do que %d carácter</translation>
    </message>
    <message>
        <source>longer than %d characters</source>
        <translation>mais longo do que %d caracteres</translation>
    </message>
    <message>
        <source>shorter than %d character</source>
        <translation>mais curto do que %d carácter</translation>
    </message>
    <message>
        <source>shorter than %d characters</source>
        <translation>mais curto do que %d caracteres</translation>
    </message>
    <message>
        <source>no decimals are allowed here</source>
        <translation>aqui não são permitidas casas decimais</translation>
    </message>
    <message>
        <source>more than one decimal separator</source>
        <translation>mais de um separador decimal</translation>
    </message>
    <message>
        <source>not a number: %s is not allowed</source>
        <translation>não é um número: %s não é permitido</translation>
    </message>
    <message>
        <source>more than %d decimal</source>
        <translation>mais de %d casa decimal</translation>
    </message>
    <message>
        <source>more than %d decimals</source>
        <translation>mais de %d casas decimais</translation>
    </message>
    <message>
        <source>not a whole number</source>
        <translation>não é um número inteiro</translation>
    </message>
    <message>
        <source>must be %s</source>
        <translation>tem de ser %s</translation>
    </message>
    <message>
        <source>a sign may stand only at the start</source>
        <translation>um sinal só pode estar no início</translation>
    </message>
    <message>
        <source>out of range</source>
        <translation>fora do intervalo</translation>
    </message>
    <message>
        <source>%s; 0 is none</source>
        <translation>%s; 0 é nenhum</translation>
    </message>
    <message>
        <source>not a valid fiscal code or VAT number</source>
        <translation>número fiscal ou número de IVA inválido</translation>
    </message>
    <message>
        <source>out of range (%d to %d)</source>
        <translation>fora do intervalo (de %d a %d)</translation>
    </message>
    <message>
        <source>out of range (%d to %d, or %d)</source>
        <translation>fora do intervalo (de %d a %d, ou %d)</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>CSV files (*.csv);;JSON files (*.json);;All Files (*)</source>
        <translation>Ficheiros CSV (*.csv);;Ficheiros JSON (*.json);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Velmar Tillmate Files (*.kxd);;All Files (*)</source>
        <translation>Ficheiros Velmar Tillmate (*.kxd);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>;;All Files (*)</source>
        <translation>;;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Restore register from backup</source>
        <translation>Repor a caixa a partir de uma cópia de segurança</translation>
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
        <translation>Ficheiros de frota (*.csv);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Send to many registers</source>
        <translation>Enviar para várias caixas</translation>
    </message>
    <message>
        <source>New fleet (not saved)</source>
        <translation>Nova frota (não guardada)</translation>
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
        <translation>Resultado</translation>
    </message>
    <message>
        <source>A&amp;dd register</source>
        <translation>A&amp;dicionar caixa</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>Choose &amp;port...</source>
        <translation>Escolher a &amp;porta...</translation>
    </message>
    <message>
        <source>Choose do&amp;cument...</source>
        <translation>Escolher o do&amp;cumento...</translation>
    </message>
    <message>
        <source>Autoset baud rate 38400 bps</source>
        <translation>Definir automaticamente 38400 bps</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Document for the register</source>
        <translation>Documento para a caixa</translation>
    </message>
    <message>
        <source>Tillmate documents (*.kxn)</source>
        <translation>Documentos Tillmate (*.kxn)</translation>
    </message>
    <message>
        <source>Open a fleet file</source>
        <translation>Abrir um ficheiro de frota</translation>
    </message>
    <message>
        <source>Save the fleet file</source>
        <translation>Guardar o ficheiro de frota</translation>
    </message>
    <message>
        <source>The fleet file was not saved: </source>
        <translation>O ficheiro de frota não foi guardado: </translation>
    </message>
    <message>
        <source>Send the changes below to the registers that have them?</source>
        <translation>Enviar as alterações abaixo às caixas que as têm?</translation>
    </message>
    <message>
        <source>Row %1: </source>
        <translation>Linha %1: </translation>
    </message>
    <message>
        <source>Row %1: the document &quot;%2&quot; does not exist
</source>
        <translation>Linha %1: o documento &quot;%2&quot; não existe
</translation>
    </message>
    <message>
        <source>Nothing was sent:
</source>
        <translation>Nada foi enviado:
</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>em espera</translation>
    </message>
    <message>
        <source>Sending to %1 registers...</source>
        <translation>A enviar para %1 caixas...</translation>
    </message>
    <message>
        <source>
Backup: </source>
        <translation>
Cópia de segurança: </translation>
    </message>
    <message>
        <source>%1 of %2 registers succeeded. </source>
        <translation>Caixas com êxito: %1 de %2. </translation>
    </message>
    <message>
        <source>Report: </source>
        <translation>Relatório: </translation>
    </message>
    <message>
        <source>The report was not written: </source>
        <translation>O relatório não foi escrito: </translation>
    </message>
</context>
<context>
    <name>FleetStrings</name>
    <message>
        <source>the register has no name</source>
        <translation>a caixa não tem nome</translation>
    </message>
    <message>
        <source>the name is longer than %d characters</source>
        <translation>o nome tem mais de %d caracteres</translation>
    </message>
    <message>
        <source>the name &quot;%s&quot; begins with a dot; it must be a plain file name</source>
        <translation>o nome &quot;%s&quot; começa por um ponto; tem de ser um nome de ficheiro simples</translation>
    </message>
    <message>
        <source>the name &quot;%s&quot; ends with a dot or a blank</source>
        <translation>o nome &quot;%s&quot; termina com um ponto ou um espaço</translation>
    </message>
    <message>
        <source>the name holds a control character</source>
        <translation>o nome contém um carácter de controlo</translation>
    </message>
    <message>
        <source>the name &quot;%s&quot; holds &apos;%s&apos;; it must be a plain file name</source>
        <translation>o nome &quot;%s&quot; contém &apos;%s&apos;; tem de ser um nome de ficheiro simples</translation>
    </message>
    <message>
        <source>the name &quot;%s&quot; is a device name on Windows</source>
        <translation>o nome &quot;%s&quot; é um nome de dispositivo no Windows</translation>
    </message>
    <message>
        <source>the file is larger than a fleet file can be</source>
        <translation>o ficheiro é maior do que um ficheiro de frota pode ser</translation>
    </message>
    <message>
        <source>the file is empty; its first line must name the columns name,port,document</source>
        <translation>o ficheiro está vazio; a primeira linha tem de indicar as colunas name,port,document</translation>
    </message>
    <message>
        <source>the header names the column &quot;%s&quot; twice</source>
        <translation>o cabeçalho indica duas vezes a coluna &quot;%s&quot;</translation>
    </message>
    <message>
        <source>the header has no column &quot;%s&quot;; the first line must name the columns name,port,document</source>
        <translation>o cabeçalho não tem a coluna &quot;%s&quot;; a primeira linha tem de indicar as colunas name,port,document</translation>
    </message>
    <message>
        <source>the row has more fields than the header has columns</source>
        <translation>a linha tem mais campos do que colunas o cabeçalho</translation>
    </message>
    <message>
        <source>a fleet holds at most %d registers</source>
        <translation>uma frota tem no máximo %d caixas</translation>
    </message>
    <message>
        <source>the name &quot;%s&quot; is already the name of line %d</source>
        <translation>o nome &quot;%s&quot; já é o nome da linha %d</translation>
    </message>
    <message>
        <source>the register &quot;%s&quot; has no port</source>
        <translation>a caixa &quot;%s&quot; não tem porta</translation>
    </message>
    <message>
        <source>the port &quot;%s&quot; is already the port of line %d</source>
        <translation>a porta &quot;%s&quot; já é a porta da linha %d</translation>
    </message>
    <message>
        <source>the file names no register</source>
        <translation>o ficheiro não indica nenhuma caixa</translation>
    </message>
    <message>
        <source>line %d: %s</source>
        <translation>linha %d: %s</translation>
    </message>
    <message>
        <source>load its memory into %s</source>
        <translation>carregar a sua memória para %s</translation>
    </message>
    <message>
        <source>set its clock to this computer&apos;s date and time</source>
        <translation>acertar o seu relógio com a data e a hora deste computador</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>A carregar</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>A ligar</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Cópia</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>A enviar</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>A verificar</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>A guardar</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Relógio</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>enviado</translation>
    </message>
    <message>
        <source>loaded</source>
        <translation>carregado</translation>
    </message>
    <message>
        <source>clock-set</source>
        <translation>relógio acertado</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>falhou</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>ignorado</translation>
    </message>
    <message>
        <source>stopped before it started</source>
        <translation>parado antes de começar</translation>
    </message>
    <message>
        <source>stopped before it was written</source>
        <translation>parado antes da escrita</translation>
    </message>
    <message>
        <source>not sent: the question was answered No</source>
        <translation>não enviado: a pergunta teve a resposta Não</translation>
    </message>
    <message>
        <source>not started: the question was answered No</source>
        <translation>não iniciado: a pergunta teve a resposta Não</translation>
    </message>
    <message>
        <source>stopped: %s</source>
        <translation>parado: %s</translation>
    </message>
    <message>
        <source>internal error in %s, %s, %s</source>
        <translation>erro interno em %s, %s, %s</translation>
    </message>
    <message>
        <source>stopped by an internal error</source>
        <translation>parado por um erro interno</translation>
    </message>
    <message>
        <source>stopped by an internal error: %s</source>
        <translation>parado por um erro interno: %s</translation>
    </message>
    <message>
        <source>not enough memory for this register</source>
        <translation>memória insuficiente para esta caixa</translation>
    </message>
    <message>
        <source>not enough memory for this register: %s</source>
        <translation>memória insuficiente para esta caixa: %s</translation>
    </message>
    <message>
        <source>the document %s could not be opened</source>
        <translation>não foi possível abrir o documento %s</translation>
    </message>
    <message>
        <source>the document %s could not be opened: %s</source>
        <translation>não foi possível abrir o documento %s: %s</translation>
    </message>
    <message>
        <source>no document of %s could be made</source>
        <translation>não foi possível criar um documento de %s</translation>
    </message>
    <message>
        <source>no document of %s could be made: %s</source>
        <translation>não foi possível criar um documento de %s: %s</translation>
    </message>
    <message>
        <source>the configuration of %s is not loaded</source>
        <translation>a configuração de %s não está carregada</translation>
    </message>
    <message>
        <source>the configuration of %s is not loaded: %s</source>
        <translation>a configuração de %s não está carregada: %s</translation>
    </message>
    <message>
        <source>nothing was sent</source>
        <translation>nada foi enviado</translation>
    </message>
    <message>
        <source>nothing was sent: %s</source>
        <translation>nada foi enviado: %s</translation>
    </message>
    <message>
        <source>nothing to write: the register already holds the image</source>
        <translation>nada a escrever: a caixa já contém a imagem</translation>
    </message>
    <message>
        <source>nothing was sent; the register was not touched</source>
        <translation>nada foi enviado; a caixa não foi alterada</translation>
    </message>
    <message>
        <source>nothing was sent; the register was not touched: %s</source>
        <translation>nada foi enviado; a caixa não foi alterada: %s</translation>
    </message>
    <message>
        <source>the document was not sent whole (%d of %d blocks written)</source>
        <translation>o documento não foi enviado por inteiro (%d de %d blocos escritos)</translation>
    </message>
    <message>
        <source>the document was not sent whole (%d of %d blocks written): %s</source>
        <translation>o documento não foi enviado por inteiro (%d de %d blocos escritos): %s</translation>
    </message>
    <message>
        <source>the send was not verified (%d of %d blocks written)</source>
        <translation>o envio não foi verificado (%d de %d blocos escritos)</translation>
    </message>
    <message>
        <source>the send was not verified (%d of %d blocks written): %s</source>
        <translation>o envio não foi verificado (%d de %d blocos escritos): %s</translation>
    </message>
    <message>
        <source>sent and verified, %d of %d blocks written</source>
        <translation>enviado e verificado, %d de %d blocos escritos</translation>
    </message>
    <message>
        <source>sent, %d of %d blocks written</source>
        <translation>enviado, %d de %d blocos escritos</translation>
    </message>
    <message>
        <source>nothing was loaded</source>
        <translation>nada foi carregado</translation>
    </message>
    <message>
        <source>nothing was loaded: %s</source>
        <translation>nada foi carregado: %s</translation>
    </message>
    <message>
        <source>the document %s could not be written</source>
        <translation>não foi possível escrever o documento %s</translation>
    </message>
    <message>
        <source>the document %s could not be written: %s</source>
        <translation>não foi possível escrever o documento %s: %s</translation>
    </message>
    <message>
        <source>loaded %d bytes into %s</source>
        <translation>carregados %d bytes para %s</translation>
    </message>
    <message>
        <source>the register&apos;s clock was not set</source>
        <translation>o relógio da caixa não foi acertado</translation>
    </message>
    <message>
        <source>the register&apos;s clock was not set: %s</source>
        <translation>o relógio da caixa não foi acertado: %s</translation>
    </message>
    <message>
        <source>clock set: %s</source>
        <translation>relógio acertado: %s</translation>
    </message>
</context>
<context>
    <name>FloatingBar</name>
    <message>
        <source>Not enough timers available for this window.</source>
        <translation>Não há temporizadores suficientes para esta janela.</translation>
    </message>
    <message>
        <source>No CFloatingBar startted</source>
        <translation>CFloatingBar não iniciada</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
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
        <translation>O idioma muda no próximo arranque do Tillmate.</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Idioma do sistema</translation>
    </message>
</context>
<context>
    <name>LogFlStrings</name>
    <message>
        <source>VlLogFl.dll Error</source>
        <translation>Erro VlLogFl.dll</translation>
    </message>
    <message>
        <source>Error %d. The com port is not initialized.
Verify if the settings parameret are correct.</source>
        <translation>Erro %d. A porta COM não está inicializada.
Verifique se os parâmetros estão corretos.</translation>
    </message>
    <message>
        <source>System error %d.
Comunication port not initialized. Function aborted.</source>
        <translation>Erro de sistema %d.
Porta de comunicação não inicializada. Função cancelada.</translation>
    </message>
    <message>
        <source>System error %d.
DCB structure for restore configuration port not loaded. Function aborted.</source>
        <translation>Erro de sistema %d.
Estrutura DCB para repor a porta não carregada. Função cancelada.</translation>
    </message>
    <message>
        <source>System error %d.
DCB structure for configuration port not loaded. Function aborted.</source>
        <translation>Erro de sistema %d.
Estrutura DCB para configurar a porta não carregada. Função cancelada.</translation>
    </message>
    <message>
        <source>System error %d.
COMMTIMEOUTS structure for configuration port not loaded. Function aborted.</source>
        <translation>Erro de sistema %d.
Estrutura COMMTIMEOUTS para configurar a porta não carregada. Função cancelada.</translation>
    </message>
    <message>
        <source>System error %d.
DCB structure for restore configuration port not setting. Old configuration are not restored.</source>
        <translation>Erro de sistema %d.
Estrutura DCB para repor a porta não definida. A configuração anterior não foi reposta.</translation>
    </message>
    <message>
        <source>System error %d.
COMMTIMEOUTS structure for restore configuration port not setting. Old configuration are not restored.</source>
        <translation>Erro de sistema %d.
Estrutura COMMTIMEOUTS para repor a porta não definida. A configuração anterior não foi reposta.</translation>
    </message>
    <message>
        <source>System error %d.
COMMTIMEOUTS structure not set. Function aborted.</source>
        <translation>Erro de sistema %d.
Estrutura COMMTIMEOUTS não definida. Função cancelada.</translation>
    </message>
    <message>
        <source>System error %d.
DCB structure not set. Function aborted.</source>
        <translation>Erro de sistema %d.
Estrutura DCB não definida. Função cancelada.</translation>
    </message>
    <message>
        <source>Comunicatio port not propertly closed.</source>
        <translation>Porta de comunicação não fechada corretamente.</translation>
    </message>
    <message>
        <source>NO log file created.</source>
        <translation>Nenhum ficheiro de registo criado.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Novo	Ctrl+N</translation>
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
        <translation>&amp;Fechar</translation>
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
        <translation>&amp;Importar tabela...</translation>
    </message>
    <message>
        <source>&amp;Export table...</source>
        <translation>&amp;Exportar tabela...</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>Im&amp;primir...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Pré-&amp;visualizar impressão</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Configu&amp;rar impressora...</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Ficheiros recentes</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Copy all document sheet data	Ctrl+F5</source>
        <translation>Copiar todas as fichas do documento	Ctrl+F5</translation>
    </message>
    <message>
        <source>Paste all document sheet data	Ctrl+F6</source>
        <translation>Colar todas as fichas do documento	Ctrl+F6</translation>
    </message>
    <message>
        <source>Copy all selected sheet type	Ctrl+F3</source>
        <translation>Copiar a ficha selecionada	Ctrl+F3</translation>
    </message>
    <message>
        <source>Paste all selected sheet type	Ctrl+F4</source>
        <translation>Colar a ficha selecionada	Ctrl+F4</translation>
    </message>
    <message>
        <source>Load data and time from Kx400</source>
        <translation>Ler data e hora do Kx400</translation>
    </message>
    <message>
        <source>Set system data and time into Kx400</source>
        <translation>Acertar o Kx400 pela data e hora do sistema</translation>
    </message>
    <message>
        <source>Load NVram from Kx400</source>
        <translation>Carregar a NVram do Kx400</translation>
    </message>
    <message>
        <source>Send NVram to Kx400</source>
        <translation>Enviar a NVram para o Kx400</translation>
    </message>
    <message>
        <source>Kx400 Upgrade</source>
        <translation>Atualização do Kx400</translation>
    </message>
    <message>
        <source>Stop data transfert process</source>
        <translation>Parar a transferência de dados</translation>
    </message>
    <message>
        <source>Restore register from backup...</source>
        <translation>Repor a caixa a partir de uma cópia...</translation>
    </message>
    <message>
        <source>Choose &amp;port...</source>
        <translation>Escolher a &amp;porta...</translation>
    </message>
    <message>
        <source>DumpNvram</source>
        <translation>Despejo NVram</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barra de ferramentas</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra de &amp;estado</translation>
    </message>
    <message>
        <source>&amp;Grid	Ctrl+G</source>
        <translation>&amp;Grelha	Ctrl+G</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Nova janela</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascata</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Mosaico</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>&amp;Organizar ícones</translation>
    </message>
    <message>
        <source>&amp;About Tillmate...</source>
        <translation>&amp;Acerca do Tillmate...</translation>
    </message>
    <message>
        <source>Html Help</source>
        <translation>Ajuda HTML</translation>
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
        <translation>Colar</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Painel seguinte</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Painel anterior</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>Dialog bar</source>
        <translation>Barra de diálogo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Ficheiro</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Kx400</source>
        <translation>Kx400</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Janela</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Anular	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Refazer	Ctrl+Y</translation>
    </message>
    <message>
        <source>Send to many registers...</source>
        <translation>Enviar para várias caixas...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Anular</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Anular %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Refazer %1</translation>
    </message>
</context>
<context>
    <name>NewDialogMtReleaseAssetFailed</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Runtime release assertion failed at:</source>
        <translation>Falhou uma verificação interna durante a execução em:</translation>
    </message>
    <message>
        <source>The program could not be property running!</source>
        <translation>O programa pode não funcionar corretamente!</translation>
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
        <translation>Caso não previsto em CPropOpzioni::InitComboBox().
Inicialização do arredondamento cancelada!</translation>
    </message>
    <message>
        <source>Error default case in CPropOpzioni::InitComboBox().
Number of copy ComboBox initialization aborted!</source>
        <translation>Caso não previsto em CPropOpzioni::InitComboBox().
Inicialização do número de cópias cancelada!</translation>
    </message>
    <message>
        <source>Error default case in CPropOpzioni::InitComboBox().
Number of decimal ComboBox initialization aborted!</source>
        <translation>Caso não previsto em CPropOpzioni::InitComboBox().
Inicialização do número de casas decimais cancelada!</translation>
    </message>
    <message>
        <source>Error default case in CPropOpzioni::ViewDataOpzione().
Initialization of header printing mode aborted!</source>
        <translation>Caso não previsto em CPropOpzioni::ViewDataOpzione().
Inicialização do modo de impressão do cabeçalho cancelada!</translation>
    </message>
    <message>
        <source>Error default case in CPropOpzioni::ViewDataOpzione().
Initialization of print data and time aborted!</source>
        <translation>Caso não previsto em CPropOpzioni::ViewDataOpzione().
Inicialização da impressão de data e hora cancelada!</translation>
    </message>
    <message>
        <source>Error default case in CPropOpzioni::ViewDataOpzione().
Initialization of receipt or  invoice printing aborted!</source>
        <translation>Caso não previsto em CPropOpzioni::ViewDataOpzione().
Inicialização da impressão de recibo ou fatura cancelada!</translation>
    </message>
    <message>
        <source>The password must be have two character!</source>
        <translation>A palavra-passe tem de ter dois caracteres!</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>No Euro (Nationale Currency)</source>
        <translation>Sem euro (moeda nacional)</translation>
    </message>
    <message>
        <source>No VAT</source>
        <translation>Sem IVA</translation>
    </message>
    <message>
        <source>Default Case in SaveDataCliente() Aliquota!</source>
        <translation>Caso não previsto em SaveDataCliente() taxa de IVA!</translation>
    </message>
    <message>
        <source>The setting price is greater of Max amount setting.
Plese insert a smaller value  price.</source>
        <translation>O preço excede o montante máximo.
Introduza um preço mais baixo.</translation>
    </message>
    <message>
        <source>Not handled.</source>
        <translation>Não tratado.</translation>
    </message>
    <message>
        <source>The register cannot take this value:</source>
        <translation>A caixa não aceita este valor:</translation>
    </message>
    <message>
        <source>The field keeps its previous value.</source>
        <translation>O campo mantém o valor anterior.</translation>
    </message>
    <message>
        <source>With its double-width marks the line would take %d characters, and at most %d fit.
Shorten the line or choose fewer characters; the line stays as it is.</source>
        <translation>Com as marcas de largura dupla a linha ocuparia %d caracteres, e cabem no máximo %d.
Encurte a linha ou escolha menos caracteres; a linha fica como está.</translation>
    </message>
</context>
<context>
    <name>PpCopertina</name>
    <message>
        <source>Document note</source>
        <translation>Nota do documento</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versão:</translation>
    </message>
    <message>
        <source>Nationality:</source>
        <translation>Nacionalidade:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nome do ficheiro:</translation>
    </message>
    <message>
        <source>Creation date:</source>
        <translation>Data de criação:</translation>
    </message>
    <message>
        <source>Creation time:</source>
        <translation>Hora de criação:</translation>
    </message>
    <message>
        <source>Last data saved:</source>
        <translation>Data da última gravação:</translation>
    </message>
    <message>
        <source>Last time saved:</source>
        <translation>Hora da última gravação:</translation>
    </message>
    <message>
        <source>Document Note:</source>
        <translation>Nota do documento:</translation>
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
        <translation>Venda única</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <source>Price:</source>
        <translation>Preço:</translation>
    </message>
    <message>
        <source>Depart Number:</source>
        <translation>Número do departamento:</translation>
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
        <translation> - Pré-visualização da impressão</translation>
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
        <translation>Ficheiro Tillmate (*.kxn)</translation>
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
        <translation>Ler data e hora do Kx400</translation>
    </message>
    <message>
        <source>Send NVram to Kx400</source>
        <translation>Enviar a NVram para o Kx400</translation>
    </message>
    <message>
        <source>Set system data and time into Kx400</source>
        <translation>Acertar o Kx400 pela data e hora do sistema</translation>
    </message>
    <message>
        <source>Load NVram from Kx400</source>
        <translation>Carregar a NVram do Kx400</translation>
    </message>
    <message>
        <source>Kx400 Upgrade</source>
        <translation>Atualização do Kx400</translation>
    </message>
    <message>
        <source>Copy all document sheet data</source>
        <translation>Copiar todas as fichas do documento</translation>
    </message>
    <message>
        <source>Paste all document sheet data</source>
        <translation>Colar todas as fichas do documento</translation>
    </message>
    <message>
        <source>Html Help</source>
        <translation>Ajuda HTML</translation>
    </message>
    <message>
        <source>DumpNvram</source>
        <translation>Despejo NVram</translation>
    </message>
    <message>
        <source>Stop data transfert process</source>
        <translation>Parar a transferência de dados</translation>
    </message>
    <message>
        <source>Copy all selected sheet type</source>
        <translation>Copiar a ficha selecionada</translation>
    </message>
    <message>
        <source>Paste all selected sheet type</source>
        <translation>Colar a ficha selecionada</translation>
    </message>
    <message>
        <source>Open *.kxd format file</source>
        <translation>Abrir um ficheiro no formato *.kxd</translation>
    </message>
    <message>
        <source>Open *.kxd</source>
        <translation>Abrir *.kxd</translation>
    </message>
    <message>
        <source>Show the record tables as grids, or the pages again</source>
        <translation>Mostrar as tabelas de registos em grelha, ou de novo as páginas</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grelha</translation>
    </message>
    <message>
        <source>Replace records of a table from a CSV or JSON file</source>
        <translation>Substituir os registos de uma tabela a partir de um ficheiro CSV ou JSON</translation>
    </message>
    <message>
        <source>Import table</source>
        <translation>Importar tabela</translation>
    </message>
    <message>
        <source>Write a table to a CSV or JSON file</source>
        <translation>Escrever uma tabela num ficheiro CSV ou JSON</translation>
    </message>
    <message>
        <source>Export table</source>
        <translation>Exportar tabela</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Create a new document</source>
        <translation>Criar um documento novo</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Abrir um documento existente</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Close the active document</source>
        <translation>Fechar o documento ativo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Guardar o documento ativo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>Guardar o documento ativo com outro nome</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Change the printer and printing options</source>
        <translation>Mudar a impressora e as opções de impressão</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Configurar impressora</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation>Imprimir o documento ativo</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Display full pages</source>
        <translation>Mostrar páginas inteiras</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Pré-visualização da impressão</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Abrir este documento</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard</source>
        <translation>Copiar a seleção para a área de transferência</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard</source>
        <translation>Cortar a seleção para a área de transferência</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Insert Clipboard contents</source>
        <translation>Inserir o conteúdo da área de transferência</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Anular a última ação</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Open another window for the active document</source>
        <translation>Abrir outra janela para o documento ativo</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Nova janela</translation>
    </message>
    <message>
        <source>Arrange icons at the bottom of the window</source>
        <translation>Organizar os ícones no fundo da janela</translation>
    </message>
    <message>
        <source>Arrange Icons</source>
        <translation>Organizar ícones</translation>
    </message>
    <message>
        <source>Arrange windows so they overlap</source>
        <translation>Organizar as janelas sobrepostas</translation>
    </message>
    <message>
        <source>Cascade Windows</source>
        <translation>Janelas em cascata</translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles</source>
        <translation>Organizar as janelas em mosaico</translation>
    </message>
    <message>
        <source>Tile Windows</source>
        <translation>Janelas em mosaico</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Mostrar informações do programa, versão e direitos de autor</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Sair da aplicação; pede para guardar os documentos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Switch to the next window pane</source>
        <translation>Passar ao painel seguinte</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Painel seguinte</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane</source>
        <translation>Voltar ao painel anterior</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Painel anterior</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>MAIÚS</translation>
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
        <translation>Mostrar ou ocultar a barra de ferramentas</translation>
    </message>
    <message>
        <source>Toggle ToolBar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Mostrar ou ocultar a barra de estado</translation>
    </message>
    <message>
        <source>Toggle StatusBar</source>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <source>The .EXE file is invalid (non-Win32 .EXE or error in .EXE image).</source>
        <translation>O ficheiro .EXE não é válido (não é Win32 ou há um erro na imagem .EXE).</translation>
    </message>
    <message>
        <source>The operating system denied access to the specified file. </source>
        <translation>O sistema operativo negou o acesso ao ficheiro indicado. </translation>
    </message>
    <message>
        <source>The file name association is incomplete or invalid.</source>
        <translation>A associação do nome de ficheiro está incompleta ou é inválida.</translation>
    </message>
    <message>
        <source>The DDE transaction could not be completed because other DDE transactions were being processed.</source>
        <translation>A transação DDE não foi concluída porque estavam a ser processadas outras transações DDE.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>A transação DDE falhou.</translation>
    </message>
    <message>
        <source>The DDE transaction could not be completed because the request timed out.</source>
        <translation>A transação DDE não foi concluída porque o pedido excedeu o tempo limite.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>A biblioteca de ligação dinâmica indicada não foi encontrada.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>O ficheiro indicado não foi encontrado.</translation>
    </message>
    <message>
        <source>There is no application associated with the given file name extension. </source>
        <translation>Nenhuma aplicação está associada à extensão do ficheiro. </translation>
    </message>
    <message>
        <source>The operating system is out of memory or resources. </source>
        <translation>O sistema operativo ficou sem memória ou recursos. </translation>
    </message>
    <message>
        <source>The specified path was not found. </source>
        <translation>O caminho indicado não foi encontrado. </translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Não havia memória suficiente para concluir a operação.</translation>
    </message>
    <message>
        <source>No error listed.</source>
        <translation>Nenhum erro indicado.</translation>
    </message>
    <message>
        <source>Save changes to %s?</source>
        <translation>Guardar as alterações a %s?</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>Não há nenhuma impressora instalada.</translation>
    </message>
    <message>
        <source>Please enter no more than %d characters.</source>
        <translation>Introduza no máximo %d caracteres.</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>Refazer a última ação anulada</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
</context>
<context>
    <name>PropAliquoteIva</name>
    <message>
        <source>VAT Rate</source>
        <translation>Taxa de IVA</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <source>Rate [%]:</source>
        <translation>Taxa [%]:</translation>
    </message>
</context>
<context>
    <name>PropCambioEuro</name>
    <message>
        <source>Euro exchange</source>
        <translation>Câmbio euro</translation>
    </message>
    <message>
        <source>Main currency</source>
        <translation>Moeda principal</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Câmbio</translation>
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
        <translation>Denominação social:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Morada:</translation>
    </message>
    <message>
        <source>C.F./P.VAT:</source>
        <translation>NIF/NIPC:</translation>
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
        <translation>Descrição do IVA</translation>
    </message>
</context>
<context>
    <name>PropConvenzioni</name>
    <message>
        <source>Convention</source>
        <translation>Convénio</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valor:</translation>
    </message>
    <message>
        <source>Society:</source>
        <translation>Sociedade:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <source>No Thing</source>
        <translation>Nenhum</translation>
    </message>
</context>
<context>
    <name>PropDimModulo</name>
    <message>
        <source>Form Lenght [mm]:</source>
        <translation>Comprimento do impresso [mm]:</translation>
    </message>
    <message>
        <source>Header Lenght [mm]:</source>
        <translation>Comprimento do cabeçalho [mm]:</translation>
    </message>
    <message>
        <source>Beat Lenght [mm]:</source>
        <translation>Comprimento da linha [mm]:</translation>
    </message>
    <message>
        <source>Client Lenght [mm]:</source>
        <translation>Comprimento do cliente [mm]:</translation>
    </message>
    <message>
        <source>Notch Lenght [mm]:</source>
        <translation>Comprimento do entalhe [mm]:</translation>
    </message>
    <message>
        <source>Header Slip Printer Lenght [mm]:</source>
        <translation>Comprimento cabeçalho impressora slip [mm]:</translation>
    </message>
    <message>
        <source>Beat Slip Printer Lenght [mm]:</source>
        <translation>Comprimento linha impressora slip [mm]:</translation>
    </message>
    <message>
        <source>Form Size</source>
        <translation>Formato do impresso</translation>
    </message>
</context>
<context>
    <name>PropIntestazRicevuta</name>
    <message>
        <source>Receipt heading</source>
        <translation>Cabeçalho do talão</translation>
    </message>
    <message>
        <source>Monospace</source>
        <translation>Espaçamento fixo</translation>
    </message>
    <message>
        <source>Double width</source>
        <translation>Largura dupla</translation>
    </message>
    <message>
        <source>Set it</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Double click to select the text.</source>
        <translation>Duplo clique para selecionar o texto.</translation>
    </message>
</context>
<context>
    <name>PropMessaggi</name>
    <message>
        <source>Messages</source>
        <translation>Mensagens</translation>
    </message>
    <message>
        <source>Monospace</source>
        <translation>Espaçamento fixo</translation>
    </message>
    <message>
        <source>Set it</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Max. number of messages:</source>
        <translation>Número máx. de mensagens:</translation>
    </message>
    <message>
        <source>Message number:</source>
        <translation>Número da mensagem:</translation>
    </message>
    <message>
        <source>Max. number of chars for this message:</source>
        <translation>Número máx. de caracteres da mensagem:</translation>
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
        <translation>Descrição:</translation>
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
        <translation>Nome e apelido:</translation>
    </message>
</context>
<context>
    <name>PropOpzioni</name>
    <message>
        <source>Options A</source>
        <translation>Opções A</translation>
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
        <translation>Sem cabeçalho</translation>
    </message>
    <message>
        <source>Graphics and Text mode</source>
        <translation>Modo gráfico e texto</translation>
    </message>
    <message>
        <source>Automatic alignement</source>
        <translation>Alinhamento automático</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Recibo</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Fatura</translation>
    </message>
    <message>
        <source>Ticket</source>
        <translation>Talão</translation>
    </message>
    <message>
        <source>Print data</source>
        <translation>Imprimir data</translation>
    </message>
    <message>
        <source>Print time</source>
        <translation>Imprimir hora</translation>
    </message>
    <message>
        <source>Compulsori/Not Compulsori</source>
        <translation>Obrigatório/Facultativo</translation>
    </message>
    <message>
        <source>Pc com. port</source>
        <translation>Porta com. PC</translation>
    </message>
    <message>
        <source>During the comunication data transfert operation this flag must be set on your KX400 device on Pc Serilal Com.</source>
        <translation>Durante a transferência de dados esta opção tem de estar em porta série PC no seu Kx400.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>Arredondamento</translation>
    </message>
    <message>
        <source>Number of copy</source>
        <translation>Número de cópias</translation>
    </message>
    <message>
        <source>Beep keys</source>
        <translation>Som das teclas</translation>
    </message>
    <message>
        <source>Operator settings</source>
        <translation>Definições do operador</translation>
    </message>
    <message>
        <source>Conf. Serial Two</source>
        <translation>Conf. série dois</translation>
    </message>
    <message>
        <source>Ticket Copy</source>
        <translation>Cópia do talão</translation>
    </message>
    <message>
        <source>Caption and Price 2</source>
        <translation>Descrição e preço 2</translation>
    </message>
    <message>
        <source>Number of decimal</source>
        <translation>Número de casas decimais</translation>
    </message>
    <message>
        <source>Secondary read</source>
        <translation>Leitura secundária</translation>
    </message>
    <message>
        <source>Differential invoice</source>
        <translation>Fatura diferida</translation>
    </message>
    <message>
        <source>Optional ticket print</source>
        <translation>Impressão facultativa do talão</translation>
    </message>
    <message>
        <source>Protected menu</source>
        <translation>Menu protegido</translation>
    </message>
    <message>
        <source>Show only change</source>
        <translation>Mostrar só o troco</translation>
    </message>
    <message>
        <source>Departement in stub mode</source>
        <translation>Departamento em modo talão</translation>
    </message>
    <message>
        <source>Machine number</source>
        <translation>Número da máquina</translation>
    </message>
</context>
<context>
    <name>PropOpzioniB</name>
    <message>
        <source>Options B</source>
        <translation>Opções B</translation>
    </message>
    <message>
        <source>Show customer balance</source>
        <translation>Mostrar saldo do cliente</translation>
    </message>
    <message>
        <source>Print progressive gross</source>
        <translation>Imprimir total geral progressivo</translation>
    </message>
    <message>
        <source>Check fiscal code</source>
        <translation>Verificar NIF</translation>
    </message>
    <message>
        <source>Customer scrolled message</source>
        <translation>Mensagem deslizante ao cliente</translation>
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
        <translation>Venda única</translation>
    </message>
    <message>
        <source>Description 1:</source>
        <translation>Descrição 1:</translation>
    </message>
    <message>
        <source>Description 2:</source>
        <translation>Descrição 2:</translation>
    </message>
    <message>
        <source>Price 1:</source>
        <translation>Preço 1:</translation>
    </message>
    <message>
        <source>Price 2:</source>
        <translation>Preço 2:</translation>
    </message>
    <message>
        <source>Max amount:</source>
        <translation>Montante máximo:</translation>
    </message>
    <message>
        <source>VAT 1</source>
        <translation>IVA 1</translation>
    </message>
    <message>
        <source>Description VAT 1</source>
        <translation>Descrição IVA 1</translation>
    </message>
    <message>
        <source>VAT 2</source>
        <translation>IVA 2</translation>
    </message>
    <message>
        <source>Description VAT 2</source>
        <translation>Descrição IVA 2</translation>
    </message>
</context>
<context>
    <name>PropSocieta</name>
    <message>
        <source>Society</source>
        <translation>Sociedade</translation>
    </message>
    <message>
        <source>Society head:</source>
        <translation>Denominação social:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Morada:</translation>
    </message>
    <message>
        <source>C.F./P.VAT:</source>
        <translation>NIF/NIPC:</translation>
    </message>
    <message>
        <source>Unconditional discound [%]:</source>
        <translation>Desconto incondicional [%]:</translation>
    </message>
</context>
<context>
    <name>PropTiketDay</name>
    <message>
        <source>Ticket day</source>
        <translation>Vales de refeição</translation>
    </message>
    <message>
        <source>Vat</source>
        <translation>IVA</translation>
    </message>
    <message>
        <source>Parcelling out [%]</source>
        <translation>Repartição [%]</translation>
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
        <translation>Erro VlPswFl.dll</translation>
    </message>
    <message>
        <source>File: %s not open. Veryfy if the path file is correct.</source>
        <translation>Ficheiro: %s não aberto. Verifique se o caminho do ficheiro está correto.</translation>
    </message>
    <message>
        <source>The file %s is not a right version and not contain the informations needed.</source>
        <translation>O ficheiro %s não é da versão certa e não contém as informações necessárias.</translation>
    </message>
    <message>
        <source>The file %s not contain the informations about the device logos.</source>
        <translation>O ficheiro %s não contém as informações sobre os logótipos do dispositivo.</translation>
    </message>
    <message>
        <source>The file %s not contain the informations about the device fonts.</source>
        <translation>O ficheiro %s não contém as informações sobre os tipos de letra do dispositivo.</translation>
    </message>
    <message>
        <source>File: %s is empty.</source>
        <translation>Ficheiro: %s vazio.</translation>
    </message>
    <message>
        <source>Not all byte are succesfully load from file %s.</source>
        <translation>Nem todos os bytes do ficheiro %s foram carregados.</translation>
    </message>
    <message>
        <source>Problem encountered during manipulation byte in to file: %s. Opeartion aborted!</source>
        <translation>Problema ao processar os bytes do ficheiro: %s. Operação cancelada!</translation>
    </message>
    <message>
        <source>Problem encountered during manipulation byte GSI in to file: %s. Operation aborted.</source>
        <translation>Problema ao processar o byte GSI do ficheiro: %s. Operação cancelada.</translation>
    </message>
</context>
<context>
    <name>RecordPage</name>
    <message>
        <source>Selected PLU</source>
        <translation>PLU selecionado</translation>
    </message>
    <message>
        <source>Selected Rate</source>
        <translation>Taxa selecionada</translation>
    </message>
    <message>
        <source>Customer selected</source>
        <translation>Cliente selecionado</translation>
    </message>
    <message>
        <source>Select convention</source>
        <translation>Convénio selecionado</translation>
    </message>
    <message>
        <source>Selected Modified</source>
        <translation>Modificador selecionado</translation>
    </message>
    <message>
        <source>Selezione Operatore</source>
        <translation>Operador selecionado</translation>
    </message>
    <message>
        <source>Departement selected</source>
        <translation>Departamento selecionado</translation>
    </message>
    <message>
        <source>Society selected</source>
        <translation>Sociedade selecionada</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Ir para</translation>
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
        <translation>Erro: não é possível escrever a subchave %s..%s no registo.</translation>
    </message>
    <message>
        <source>The sub registry key:..\%s is not present.
Veryfy the registry configuration integrity.</source>
        <translation>A subchave de registo:..\%s não existe.
Verifique a integridade da configuração do registo.</translation>
    </message>
    <message>
        <source>It is not possible to write the:..%s sub key.
Verify the registry integrity.</source>
        <translation>Não é possível escrever a subchave:..%s.
Verifique a integridade do registo.</translation>
    </message>
</context>
<context>
    <name>SComAmStrings</name>
    <message>
        <source>VsComAm Error</source>
        <translation>Erro VsComAm</translation>
    </message>
    <message>
        <source>Error %d: not initialized DCB system for backup.
Variable %s</source>
        <translation>Erro %d: DCB do sistema para a cópia não inicializada.
Variável %s</translation>
    </message>
    <message>
        <source>Error %d: not initialized DCB used by serial port.
 Variable %s</source>
        <translation>Erro %d: DCB da porta série não inicializada.
 Variável %s</translation>
    </message>
    <message>
        <source>Error %d. Load COMMPROP struct failed.
Variable: %s.</source>
        <translation>Erro %d. Falhou o carregamento da estrutura COMMPROP.
Variável: %s.</translation>
    </message>
    <message>
        <source>Error %d. The timeou value not setting.
Variable %s.</source>
        <translation>Erro %d. Tempo limite não definido.
Variável %s.</translation>
    </message>
    <message>
        <source>Error %d. Default system timeou value not loaded.
Variable %s.</source>
        <translation>Erro %d. Tempo limite predefinido do sistema não carregado.
Variável %s.</translation>
    </message>
    <message>
        <source>System error %d.
Not restore the original DCB structure.</source>
        <translation>Erro de sistema %d.
A estrutura DCB original não foi reposta.</translation>
    </message>
    <message>
        <source>System error%d.
The comunication port handle not closed.</source>
        <translation>Erro de sistema %d.
O identificador da porta de comunicação não foi fechado.</translation>
    </message>
    <message>
        <source>System error: %d. Debug file %s not created.</source>
        <translation>Erro de sistema: %d. Ficheiro de depuração %s não criado.</translation>
    </message>
    <message>
        <source>Error impossible to set a new baud rate value.</source>
        <translation>Erro: não é possível definir a nova velocidade.</translation>
    </message>
    <message>
        <source>Error %d.
Impossible to set the timeout value for this port (%s).</source>
        <translation>Erro %d.
Não é possível definir o tempo limite desta porta (%s).</translation>
    </message>
    <message>
        <source>Error %d.
Impossible to set the DCB structure.
Variable: %s.</source>
        <translation>Erro %d.
Não é possível definir a estrutura DCB.
Variável: %s.</translation>
    </message>
    <message>
        <source>System error %d.\Original timeout structure value not restored.</source>
        <translation>Erro de sistema %d.\A estrutura de tempo limite original não foi reposta.</translation>
    </message>
    <message>
        <source>System Error: %d on comunication port: %s.</source>
        <translation>Erro de sistema: %d na porta de comunicação: %s.</translation>
    </message>
    <message>
        <source>Impossible to detect the right baud rate for this device.</source>
        <translation>Não é possível detetar a velocidade certa deste dispositivo.</translation>
    </message>
    <message>
        <source>Error on comunication device phase.
Veryfy the correct device model or if the data cable is right.</source>
        <translation>Erro na comunicação com o dispositivo.
Verifique o modelo do dispositivo e o cabo de dados.</translation>
    </message>
    <message>
        <source>Error system: %d. Impossible to set the new value into DCB structure for this device.</source>
        <translation>Erro de sistema: %d. Não é possível definir o novo valor na estrutura DCB deste dispositivo.</translation>
    </message>
    <message>
        <source>Error: %d (ERROR_MS_CTS_LOW_PRN_BUSY) on CTS line (for example the  CTS is higth on the contrary is low).</source>
        <translation>Erro: %d (ERROR_MS_CTS_LOW_PRN_BUSY) na linha CTS (por exemplo, o CTS está baixo em vez de alto).</translation>
    </message>
    <message>
        <source>Error: %d (ERROR_COM_DEVICE_ON_CTS). Data transfer interrupted</source>
        <translation>Erro: %d (ERROR_COM_DEVICE_ON_CTS). Transferência de dados interrompida</translation>
    </message>
    <message>
        <source>Error on GSI detection phase.
The device value returned %d is different from configuration file value %d.</source>
        <translation>Erro na deteção GSI.
O valor %d devolvido pelo dispositivo é diferente do valor %d do ficheiro de configuração.</translation>
    </message>
    <message>
        <source>Generic error on comunication device.
Operation aborted.</source>
        <translation>Erro genérico de comunicação com o dispositivo.
Operação cancelada.</translation>
    </message>
    <message>
        <source>Error. I have a problem to load the %u command %s</source>
        <translation>Erro ao carregar o comando %u %s</translation>
    </message>
    <message>
        <source>Verify that the printer is ON or it is connected to PC</source>
        <translation>Verifique se a impressora está ligada e ligada ao PC</translation>
    </message>
    <message>
        <source>The model printer detected is wrong!
Verify if the printer is able to comunicate with PC or the model printer selected is wrong.</source>
        <translation>O modelo de impressora detetado está errado!
Verifique se a impressora consegue comunicar com o PC e se o modelo selecionado é o certo.</translation>
    </message>
</context>
<context>
    <name>SafeSendStrings</name>
    <message>
        <source>Backup before send</source>
        <translation>Cópia antes do envio</translation>
    </message>
    <message>
        <source>The send was stopped before writing: the register was not touched.</source>
        <translation>O envio parou antes de escrever: a caixa não foi alterada.</translation>
    </message>
    <message>
        <source>The backup folder %s cannot be used: %s.</source>
        <translation>A pasta de cópias %s não pode ser usada: %s.</translation>
    </message>
    <message>
        <source>The backup of the register&apos;s memory could not be written to %s.</source>
        <translation>Não foi possível escrever em %s a cópia da memória da caixa.</translation>
    </message>
    <message>
        <source>The backup written to %s could not be read back equal to the register&apos;s memory.</source>
        <translation>A cópia escrita em %s não foi relida igual à memória da caixa.</translation>
    </message>
    <message>
        <source>The register&apos;s memory could not be read for the backup.</source>
        <translation>Não foi possível ler a memória da caixa para a cópia.</translation>
    </message>
    <message>
        <source>The backup was stopped before its end.</source>
        <translation>A cópia parou antes do fim.</translation>
    </message>
    <message>
        <source>The register&apos;s memory is laid out differently from the document&apos;s image, so the document cannot be sent to this register.</source>
        <translation>A memória da caixa está organizada de forma diferente da imagem do documento: o documento não pode ser enviado para esta caixa.</translation>
    </message>
    <message>
        <source>Send preview</source>
        <translation>Pré-visualização do envio</translation>
    </message>
    <message>
        <source>The register already holds the programming of this document: no table, record or field differs.
Do you want to send it anyway?</source>
        <translation>A caixa já contém a programação deste documento: nenhuma tabela, registo ou campo é diferente.
Quer enviá-la mesmo assim?</translation>
    </message>
    <message>
        <source>Changes to the register&apos;s programming: %d (register -&gt; document)</source>
        <translation>Alterações à programação da caixa: %d (caixa -&gt; documento)</translation>
    </message>
    <message>
        <source>Do you want to send these changes to the register?</source>
        <translation>Quer enviar estas alterações para a caixa?</translation>
    </message>
    <message>
        <source>Verify send</source>
        <translation>Verificar envio</translation>
    </message>
    <message>
        <source>Verified: the register holds the %d bytes sent.</source>
        <translation>Verificado: a caixa contém os %d bytes enviados.</translation>
    </message>
    <message>
        <source>Verification failed: %d bytes read back from the register differ from the image sent, in blocks %s (sent -&gt; register):</source>
        <translation>Verificação falhada: %d bytes relidos da caixa diferem da imagem enviada, nos blocos %s (enviado -&gt; caixa):</translation>
    </message>
    <message>
        <source>Verification failed: the register&apos;s memory could not be read back, so the send is not verified.</source>
        <translation>Verificação falhada: não foi possível reler a memória da caixa, por isso o envio não está verificado.</translation>
    </message>
    <message>
        <source>The verification was stopped before its end: the send is not verified.</source>
        <translation>A verificação parou antes do fim: o envio não está verificado.</translation>
    </message>
    <message>
        <source>To undo the send, restore the register from the backup %s.</source>
        <translation>Para anular o envio, reponha a caixa a partir da cópia %s.</translation>
    </message>
    <message>
        <source>No backup was made before this send.</source>
        <translation>Não foi feita nenhuma cópia antes deste envio.</translation>
    </message>
    <message>
        <source>The differences lie outside the tables.</source>
        <translation>As diferenças estão fora das tabelas.</translation>
    </message>
    <message>
        <source>Restore register from backup</source>
        <translation>Repor a caixa a partir de uma cópia de segurança</translation>
    </message>
    <message>
        <source>The register&apos;s memory will be replaced with the backup %s.
Do you want to continue?</source>
        <translation>A memória da caixa vai ser substituída pela cópia %s.
Quer continuar?</translation>
    </message>
    <message>
        <source>The document %s holds no image of a register&apos;s memory: it cannot be restored.</source>
        <translation>O documento %s não contém nenhuma imagem da memória de uma caixa: não pode ser reposto.</translation>
    </message>
    <message>
        <source>The register was restored from the backup.</source>
        <translation>A caixa foi reposta a partir da cópia.</translation>
    </message>
    <message>
        <source>The backup %s is of a register of %s; this document talks to a register of %s.</source>
        <translation>A cópia %s é de uma caixa de %s; este documento comunica com uma caixa de %s.</translation>
    </message>
    <message>
        <source>The register&apos;s memory may be partly written: restore it again from the backup %s.</source>
        <translation>A memória da caixa pode estar escrita só em parte: reponha-a de novo a partir da cópia %s.</translation>
    </message>
    <message>
        <source>backup and send</source>
        <translation>cópia e envio</translation>
    </message>
    <message>
        <source>backup, send and verification</source>
        <translation>cópia, envio e verificação</translation>
    </message>
    <message>
        <source>send and verification</source>
        <translation>envio e verificação</translation>
    </message>
    <message>
        <source>The register already holds this image byte for byte: nothing was written.</source>
        <translation>A caixa já contém esta imagem byte a byte: nada foi escrito.</translation>
    </message>
    <message>
        <source>Blocks to write: %d of %d (%s).</source>
        <translation>Blocos a escrever: %d de %d (%s).</translation>
    </message>
    <message>
        <source>The send stopped at block %d; blocks written before it: %s.</source>
        <translation>O envio parou no bloco %d; blocos escritos antes: %s.</translation>
    </message>
</context>
<context>
    <name>SendPreviewDialog</name>
    <message>
        <source>Table, record and field</source>
        <translation>Tabela, registo e campo</translation>
    </message>
    <message>
        <source>In the register</source>
        <translation>Na caixa</translation>
    </message>
    <message>
        <source>After the send</source>
        <translation>Após o envio</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>(the table)</source>
        <translation>(a tabela)</translation>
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
        <translation>registos</translation>
    </message>
</context>
<context>
    <name>SerialStrings</name>
    <message>
        <source>Serial port %s does not exist.</source>
        <translation>A porta série %s não existe.</translation>
    </message>
    <message>
        <source>Serial port %s is in use by another program.</source>
        <translation>A porta série %s está a ser usada por outro programa.</translation>
    </message>
    <message>
        <source>Serial port %s cannot be opened: %s.</source>
        <translation>A porta série %s não pode ser aberta: %s.</translation>
    </message>
    <message>
        <source>Serial port %s has no device behind it.</source>
        <translation>A porta série %s não tem nenhum dispositivo ligado.</translation>
    </message>
    <message>
        <source>%s is not a serial port.</source>
        <translation>%s não é uma porta série.</translation>
    </message>
    <message>
        <source>No permission to open serial port %s (the user may need to join the port&apos;s group, often &quot;dialout&quot;).</source>
        <translation>Sem permissão para abrir a porta série %s (o utilizador pode ter de aderir ao grupo da porta, muitas vezes &quot;dialout&quot;).</translation>
    </message>
    <message>
        <source>No permission to open serial port %s: %s is kept for the administrator (group &quot;root&quot;, mode %s). Ask the administrator to give it to a group of users, such as &quot;dialout&quot;.</source>
        <translation>Sem permissão para abrir a porta série %s: %s está reservada ao administrador (grupo &quot;root&quot;, modo %s). Peça ao administrador que a atribua a um grupo de utilizadores, como &quot;dialout&quot;.</translation>
    </message>
    <message>
        <source>No permission to open serial port %s: %s does not let its group &quot;%s&quot; read and write it (mode %s). Ask the administrator to allow it.</source>
        <translation>Sem permissão para abrir a porta série %s: %s não deixa o seu grupo &quot;%s&quot; lê-la e escrevê-la (modo %s). Peça ao administrador que o permita.</translation>
    </message>
    <message>
        <source>No permission to open serial port %s: user &quot;%s&quot; is in the group &quot;%s&quot; of %s, and the system still refuses it. Ask the administrator.</source>
        <translation>Sem permissão para abrir a porta série %s: o utilizador &quot;%s&quot; está no grupo &quot;%s&quot; de %s, e o sistema continua a recusá-la. Consulte o administrador.</translation>
    </message>
    <message>
        <source>No permission to open serial port %s: user &quot;%s&quot; has joined the group &quot;%s&quot; of %s, but this session started before. Log out and back in (or start the program from &quot;newgrp %s&quot;).</source>
        <translation>Sem permissão para abrir a porta série %s: o utilizador &quot;%s&quot; aderiu ao grupo &quot;%s&quot; de %s, mas esta sessão começou antes. Termine a sessão e volte a entrar (ou inicie o programa a partir de &quot;newgrp %s&quot;).</translation>
    </message>
    <message>
        <source>No permission to open serial port %s: %s belongs to the group &quot;%s&quot;, and user &quot;%s&quot; is not in it. Join it with &quot;sudo usermod -aG %s %s&quot;, then log out and back in.</source>
        <translation>Sem permissão para abrir a porta série %s: %s pertence ao grupo &quot;%s&quot;, e o utilizador &quot;%s&quot; não está nele. Adira com &quot;sudo usermod -aG %s %s&quot; e depois termine a sessão e volte a entrar.</translation>
    </message>
</context>
<context>
    <name>TableFileCommands</name>
    <message>
        <source>Export table</source>
        <translation>Exportar tabela</translation>
    </message>
    <message>
        <source>Exported %1 to %2</source>
        <translation>%1 exportada para %2</translation>
    </message>
    <message>
        <source>Import table</source>
        <translation>Importar tabela</translation>
    </message>
    <message>
        <source>Imported %1 %2 into %3 (%4 changed) from %5</source>
        <translation>Importados %1 %2 em %3 (%4 alterados) de %5</translation>
    </message>
    <message>
        <source>Nothing was imported: 1 problem.</source>
        <translation>Nada foi importado: 1 problema.</translation>
    </message>
    <message>
        <source>Nothing was imported: %1 problems.</source>
        <translation>Nada foi importado: %1 problemas.</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... e mais %1.</translation>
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
        <translation>Texto em qualquer coluna</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtro:</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 registos</translation>
    </message>
    <message>
        <source>%1 of %2 records</source>
        <translation>%1 de %2 registos</translation>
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
        <translation>a caixa está a ser lida ou escrita</translation>
    </message>
    <message>
        <source>outside the table</source>
        <translation>fora da tabela</translation>
    </message>
    <message>
        <source>a record keeps its number</source>
        <translation>um registo mantém o seu número</translation>
    </message>
    <message>
        <source>
... and %1 more.</source>
        <translation>
... e mais %1.</translation>
    </message>
    <message>
        <source>%1: the table refused 1 cell.</source>
        <translation>%1: a tabela recusou 1 célula.</translation>
    </message>
    <message>
        <source>%1: the table refused %2 cells.</source>
        <translation>%1: a tabela recusou %2 células.</translation>
    </message>
</context>
<context>
    <name>TableGridView</name>
    <message>
        <source>Nothing was pasted: a block of %1 x %2 cells does not fit from %3, %4, where the grid has %5 x %6 cells left.</source>
        <translation>Nada foi colado: um bloco de %1 x %2 células não cabe a partir de %3, %4, onde a grelha tem ainda %5 x %6 células.</translation>
    </message>
    <message>
        <source>Paste %1 cells</source>
        <translation>Colar %1 células</translation>
    </message>
    <message>
        <source>Nothing was pasted</source>
        <translation>Nada foi colado</translation>
    </message>
    <message>
        <source>Clear %1 cells</source>
        <translation>Limpar %1 células</translation>
    </message>
    <message>
        <source>Nothing was cleared</source>
        <translation>Nada foi limpo</translation>
    </message>
</context>
<context>
    <name>TillmateView</name>
    <message>
        <source>Register console</source>
        <translation>Consola da caixa</translation>
    </message>
    <message>
        <source>Load Nvram from Kx400</source>
        <translation>Carregar NVram do Kx400</translation>
    </message>
    <message>
        <source>Send Nvram to Kx400</source>
        <translation>Enviar NVram ao Kx400</translation>
    </message>
    <message>
        <source>Stop Load/Send</source>
        <translation>Parar carga/envio</translation>
    </message>
    <message>
        <source>Upgrade Kx400</source>
        <translation>Atualizar Kx400</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>Ativar/Desativar</translation>
    </message>
    <message>
        <source>Autoset baud rate 38400 bps</source>
        <translation>Passar a 38400 bps automaticamente</translation>
    </message>
    <message>
        <source>Backup before send</source>
        <translation>Cópia antes do envio</translation>
    </message>
    <message>
        <source>Verify after send</source>
        <translation>Verificar após o envio</translation>
    </message>
    <message>
        <source>Verify all memory</source>
        <translation>Verificar toda a memória</translation>
    </message>
    <message>
        <source>Read the register&apos;s whole memory back after a send, not only the blocks written</source>
        <translation>Após um envio, volta a ler toda a memória da caixa, não só os blocos escritos</translation>
    </message>
    <message>
        <source>Safe send</source>
        <translation>Envio seguro</translation>
    </message>
    <message>
        <source>No time read</source>
        <translation>Hora não lida</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Ler</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Acertar</translation>
    </message>
    <message>
        <source>Data and time for Kx400</source>
        <translation>Data e hora do Kx400</translation>
    </message>
    <message>
        <source>Comunication port not init.</source>
        <translation>Porta de comunicação não inicializada.</translation>
    </message>
    <message>
        <source>Comunication selected port</source>
        <translation>Porta de comunicação selecionada</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>Nacionalidade</translation>
    </message>
    <message>
        <source>Active Thread...</source>
        <translation>Processo ativo...</translation>
    </message>
    <message>
        <source>Bank transfert</source>
        <translation>Transferência de bloco</translation>
    </message>
    <message>
        <source>Thread data flus</source>
        <translation>Fluxo de dados do processo</translation>
    </message>
    <message>
        <source>Load Nvr from Kx400</source>
        <translation>Carregamento NVR do Kx400</translation>
    </message>
    <message>
        <source>Send Nvr to Kx400</source>
        <translation>Envio NVR para o Kx400</translation>
    </message>
    <message>
        <source>Kx400 upgrade firmware</source>
        <translation>Atualização do firmware do Kx400</translation>
    </message>
    <message>
        <source>No active thread...</source>
        <translation>Nenhum processo ativo...</translation>
    </message>
    <message>
        <source>Show the register console</source>
        <translation>Mostrar a consola da caixa</translation>
    </message>
    <message>
        <source>Fold the register console away</source>
        <translation>Ocultar a consola da caixa</translation>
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
        <translation>Um registo de cada vez nas páginas</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grelha</translation>
    </message>
    <message>
        <source>The record tables as grids (Ctrl+G)</source>
        <translation>As tabelas de registos em grelha (Ctrl+G)</translation>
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
        <translation>Não é possível sincronizar o sinal CTS. Desligue o Kx400 e tente novamente.</translation>
    </message>
    <message>
        <source>Data and time are succesfully initialized.</source>
        <translation>Data e hora acertadas com êxito.</translation>
    </message>
    <message>
        <source>Set Data/Time</source>
        <translation>Acertar data/hora</translation>
    </message>
    <message>
        <source>General error on CTS data signal. Data transfert process aborted.</source>
        <translation>Erro geral no sinal CTS. Transferência de dados cancelada.</translation>
    </message>
    <message>
        <source>It is impossible to comunicate with the Kx400 device from this document nationality version.\The document nationality version and the Kx400 nationality version must be equal.</source>
        <translation>Não é possível comunicar com o Kx400 a partir da versão nacional deste documento.\A versão nacional do documento e a do Kx400 têm de ser iguais.</translation>
    </message>
    <message>
        <source>Error on GSI detection phase.
The device value returned %d is different from configuration file value %d.</source>
        <translation>Erro na deteção GSI.
O valor %d devolvido pelo dispositivo é diferente do valor %d do ficheiro de configuração.</translation>
    </message>
    <message>
        <source>Load data from Kx400</source>
        <translation>Carregamento de dados do Kx400</translation>
    </message>
    <message>
        <source>Load NVRam operation is will to begin. Do you want to continue?</source>
        <translation>Vai começar o carregamento da NVRam. Quer continuar?</translation>
    </message>
    <message>
        <source>Error on read the number of total addres into Kx400.</source>
        <translation>Erro ao ler o número total de endereços do Kx400.</translation>
    </message>
    <message>
        <source>Command for load address from Kx400 aborted!</source>
        <translation>Comando de carregamento de endereços do Kx400 cancelado!</translation>
    </message>
    <message>
        <source>It is not possible to allocate the necessary Pc ram memory space for load data from Kx400.</source>
        <translation>Não é possível atribuir no PC a memória necessária para carregar os dados do Kx400.</translation>
    </message>
    <message>
        <source>Memory allocated too many small for data read from KX400.
Operation aborted.</source>
        <translation>A memória atribuída é pequena demais para os dados lidos do Kx400.
Operação cancelada.</translation>
    </message>
    <message>
        <source>Data line not ready. CTS status error.</source>
        <translation>Linha de dados não preparada. Erro de estado CTS.</translation>
    </message>
    <message>
        <source>Checksum error. Operation abort!</source>
        <translation>Erro de soma de verificação. Operação cancelada!</translation>
    </message>
    <message>
        <source>Stop load data process</source>
        <translation>Parar o carregamento de dados</translation>
    </message>
    <message>
        <source>Do you want to break the load data process from Kx400?</source>
        <translation>Quer interromper o carregamento de dados do Kx400?</translation>
    </message>
    <message>
        <source>An error was occurred during the load data process.
The operation aborted.</source>
        <translation>Ocorreu um erro durante o carregamento de dados.
A operação foi cancelada.</translation>
    </message>
    <message>
        <source>Load data from Kx400 succesfully completed.</source>
        <translation>Carregamento de dados do Kx400 concluído com êxito.</translation>
    </message>
    <message>
        <source>The data read from the Kx400 do not make a valid document (its address index does not suit them). The document was not changed.</source>
        <translation>Os dados lidos do Kx400 não formam um documento válido (o seu índice de endereços não corresponde). O documento não foi alterado.</translation>
    </message>
    <message>
        <source>Send data to Kx400</source>
        <translation>Envio de dados para o Kx400</translation>
    </message>
    <message>
        <source>Send NVram operation is will to begin.
This operation will move the data present into document inside to your Kx400 device.
Every data present into Kx400 will be replaced with the data document.
Do you want to continue?</source>
        <translation>Vai começar o envio da NVram.
Esta operação transfere os dados do documento para o seu Kx400.
Todos os dados do Kx400 serão substituídos pelos do documento.
Quer continuar?</translation>
    </message>
    <message>
        <source>Error on setting the baud rate at 38400 bps, the process abort!
Tray again. Disable the autoset baud rate detection.</source>
        <translation>Erro ao definir a velocidade de 38400 bps, processo cancelado!
Tente novamente com a definição automática de velocidade desativada.</translation>
    </message>
    <message>
        <source>Stop send data process</source>
        <translation>Parar o envio de dados</translation>
    </message>
    <message>
        <source>You can break the send data process from Kx400. If You break this operation remember that You must complete the send data process before to use the Kx400. If the send data process is non complete and Yuo use your device, it is possible that: every Kx400 data can be loss.
 Do you want to break the send data process from Kx400?</source>
        <translation>Pode interromper o envio de dados para o Kx400. Se o interromper, lembre-se de que tem de concluir um envio antes de usar o Kx400. Se o envio não estiver concluído e usar o dispositivo, todos os dados do Kx400 podem perder-se.
 Quer interromper o envio de dados para o Kx400?</translation>
    </message>
    <message>
        <source>Error on comunication port. This device not return at 9600 baud.
Operation abort!</source>
        <translation>Erro na porta de comunicação. O dispositivo não volta a 9600 baud.
Operação cancelada!</translation>
    </message>
    <message>
        <source>An error was occurred during the send data process.
The operation aborted.</source>
        <translation>Ocorreu um erro durante o envio de dados.
A operação foi cancelada.</translation>
    </message>
    <message>
        <source>Send data from Kx400 succesfully completed.</source>
        <translation>Envio de dados para o Kx400 concluído com êxito.</translation>
    </message>
    <message>
        <source>Kx400 Baud rate is: %d, but  Comunication Pc port baud rate is: %d! Comunication process aborted</source>
        <translation>A velocidade do Kx400 é %d, mas a da porta do PC é %d! Comunicação cancelada</translation>
    </message>
    <message>
        <source>The your Kx400 firmware is very old.
Plese upgrade your device with a new firmware version.</source>
        <translation>O firmware do seu Kx400 é muito antigo.
Atualize o dispositivo com uma versão nova do firmware.</translation>
    </message>
    <message>
        <source>The Kx400 firmware is too many new for this program release.
This program could not be enabled to menage right the Kx400 data.
Do you want to continue anyhow?</source>
        <translation>O firmware do Kx400 é demasiado recente para esta versão do programa.
O programa pode não tratar corretamente os dados do Kx400.
Quer continuar mesmo assim?</translation>
    </message>
    <message>
        <source>The Kx400 data are not manage by this software version.
This firmware version is not manage by this program version.
Thi operation is not possible!</source>
        <translation>Esta versão do software não trata os dados do Kx400.
Esta versão do programa não trata esta versão do firmware.
Operação impossível!</translation>
    </message>
    <message>
        <source>The release value get from the (%s) printer are not valid.
Veryfy if there are the general comunications problems.</source>
        <translation>O valor de versão lido da impressora (%s) não é válido.
Verifique se há problemas de comunicação.</translation>
    </message>
    <message>
        <source>Thr document data is not compatible with the Kx400 firmware release.
The operation aborted!</source>
        <translation>Os dados do documento não são compatíveis com a versão do firmware do Kx400.
Operação cancelada!</translation>
    </message>
    <message>
        <source>Upgrade Kx400</source>
        <translation>Atualizar Kx400</translation>
    </message>
    <message>
        <source>The upgrade process is stopped by user.</source>
        <translation>A atualização foi parada pelo utilizador.</translation>
    </message>
    <message>
        <source>The release value: %s returned by the device is not a valid format value. The device is bad or You have a problem on the serial comunication port.</source>
        <translation>O valor de versão %s devolvido pelo dispositivo não tem um formato válido. O dispositivo está avariado ou há um problema na porta série.</translation>
    </message>
    <message>
        <source>You are still to upgrade your device witch an old firmware version (%s). The current release version of firmware is: %s. Do you want to continue this operation?</source>
        <translation>Vai atualizar o dispositivo com uma versão antiga do firmware (%s). A versão atual do firmware é: %s. Quer continuar?</translation>
    </message>
    <message>
        <source>The upgrade operation will reset every data into non volatile ram. Before the upgrade operation print out the differrend invoice (if this option is enable).
 Also print out the day report.
If it is necessary get a backup of data into your device.</source>
        <translation>A atualização apaga todos os dados da memória não volátil. Antes de atualizar, imprima as faturas diferidas (se a opção estiver ativa).
 Imprima também o relatório do dia.
Se necessário, faça uma cópia dos dados do dispositivo.</translation>
    </message>
    <message>
        <source>File: %s for upgrade operation not open. Verify if this file is in use by another process.</source>
        <translation>Ficheiro de atualização %s não aberto. Verifique se outro processo o está a usar.</translation>
    </message>
    <message>
        <source>Is not possible to load the %d esim upgrade bank flash into Pc memory. Dinamic allocation process failed.</source>
        <translation>Não é possível carregar na memória do PC o banco flash %d da atualização. Falhou a atribuição dinâmica.</translation>
    </message>
    <message>
        <source>Not all file: %s for upgrade firmware is load into Pc ram. Operation aborted!</source>
        <translation>O ficheiro de atualização %s não foi carregado por completo na memória do PC. Operação cancelada!</translation>
    </message>
    <message>
        <source>Not all file %s is load on Pc Ram. Load %d byte instead %d.</source>
        <translation>O ficheiro %s não foi carregado por completo na memória do PC. Carregados %d bytes em vez de %d.</translation>
    </message>
    <message>
        <source>Decoded operation failed. Operation aborted!</source>
        <translation>Falhou a descodificação. Operação cancelada!</translation>
    </message>
    <message>
        <source>You have ended the upgrade operation. Remember that: reset your KX400 (tour-off and tour-on the device).</source>
        <translation>A atualização terminou. Lembre-se de reiniciar o Kx400 (desligar e voltar a ligar o dispositivo).</translation>
    </message>
    <message>
        <source>Error checksum. Operation aborted!</source>
        <translation>Erro de soma de verificação. Operação cancelada!</translation>
    </message>
    <message>
        <source>Bank not delet or not programmed. Operation Aborted!</source>
        <translation>Banco não apagado ou não programado. Operação cancelada!</translation>
    </message>
    <message>
        <source>Default case. Generic comunication problem. Operation aborted!</source>
        <translation>Caso não previsto. Problema genérico de comunicação. Operação cancelada!</translation>
    </message>
    <message>
        <source>Upgrade operation succesfully completed.</source>
        <translation>Atualização concluída com êxito.</translation>
    </message>
    <message>
        <source>Upgrade operation not succesfully completed.</source>
        <translation>A atualização não foi concluída.</translation>
    </message>
    <message>
        <source>The %d bank flash was programmed but the Kx400 does not answer any more.
Reset your KX400 (tour-off and tour-on the device) and upgrade it again.</source>
        <translation>O banco flash %d foi programado mas o Kx400 já não responde.
Reinicie o Kx400 (desligar e voltar a ligar o dispositivo) e atualize-o de novo.</translation>
    </message>
    <message>
        <source>The transfer was not completed.</source>
        <translation>A transferência não foi concluída.</translation>
    </message>
    <message>
        <source>Nothing was loaded and the document was not changed. Connect the Kx400 again and load again.</source>
        <translation>Nada foi carregado e o documento não foi alterado. Volte a ligar o Kx400 e carregue de novo.</translation>
    </message>
    <message>
        <source>The register&apos;s memory may be partly written; send again.</source>
        <translation>A memória da caixa pode estar escrita só em parte; envie de novo.</translation>
    </message>
    <message>
        <source>The register&apos;s firmware may be partly written: reset your KX400 (tour-off and tour-on the device) and upgrade it again.</source>
        <translation>O firmware da caixa pode estar escrito só em parte: reinicie o Kx400 (desligar e voltar a ligar o dispositivo) e atualize-o de novo.</translation>
    </message>
    <message>
        <source>The register&apos;s clock was not read or set.</source>
        <translation>O relógio da caixa não foi lido nem acertado.</translation>
    </message>
    <message>
        <source>The Kx400 clock reads %s after it was set to %s.
The clock was not set.</source>
        <translation>O relógio do Kx400 indica %s depois de ser acertado para %s.
O relógio não foi acertado.</translation>
    </message>
    <message>
        <source>The Kx400 clock now reads %s.</source>
        <translation>O relógio do Kx400 indica agora %s.</translation>
    </message>
    <message>
        <source>about %ld seconds at %lu baud</source>
        <translation>cerca de %ld segundos a %lu baud</translation>
    </message>
    <message>
        <source>about %ld minute at %lu baud</source>
        <translation>cerca de %ld minuto a %lu baud</translation>
    </message>
    <message>
        <source>about %ld minutes at %lu baud</source>
        <translation>cerca de %ld minutos a %lu baud</translation>
    </message>
    <message>
        <source>Expected duration: %s.</source>
        <translation>Duração prevista: %s.</translation>
    </message>
    <message>
        <source>Expected duration: %s (%s).</source>
        <translation>Duração prevista: %s (%s).</translation>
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
        <translation>Utilização: tillmate [OPÇÕES] [FICHEIRO.kxn]
Programa a caixa registadora fiscal Kx400 por uma porta série: carrega a sua memória num
documento, edita-a tabela a tabela, envia-a de volta, acerta o relógio e atualiza o
firmware.

Opções:
  FICHEIRO.kxn                abre este documento ao iniciar
  -p, --print FICHEIRO.kxn    imprime o documento na impressora atual e sai
  --install-settings DIR      escreve as definições da instalação em DIR e sai
  --help-file NOME            com --install-settings: o ficheiro de ajuda em DIR
                              (predefinido Tillmate.html)
  --set-dump-password         lê da entrada padrão uma nova palavra-passe para o dump
                              da NVRAM e sai
  --version                   mostra a versão e sai
  -h, --help                  mostra esta ajuda e sai

O primeiro arranque de um Tillmate instalado escreve as definições da instalação onde se
encontra. Registos, ficheiros de depuração e dumps vão para ~/.local/share/Tillmate quando
a pasta de instalação é só de leitura. As opções do Qt (-platform, -style, ...) também
são aceites.
</translation>
    </message>
</context>
</TS>
