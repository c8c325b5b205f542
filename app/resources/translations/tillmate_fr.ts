<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Programming tool for the Velmar Kx400 fiscal cash register.
Loads, edits, saves and sends the register&apos;s programming over RS-232.
Velmar</source>
        <translation>Outil de programmation de la caisse enregistreuse fiscale Velmar Kx400.
Charge, modifie, enregistre et envoie la programmation de la caisse par RS-232.
Velmar</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
</context>
<context>
    <name>CDoubleWidthEdit</name>
    <message>
        <source>At most %1 characters, and a double-width character takes two: the line is full.</source>
        <translation>%1 caractères au plus, et un caractère double largeur en compte deux : la ligne est pleine.</translation>
    </message>
    <message>
        <source>Nothing can be typed or erased right after a double-width mark &apos;~&apos;.</source>
        <translation>Juste après une marque double largeur &apos;~&apos;, on ne peut ni saisir ni effacer.</translation>
    </message>
</context>
<context>
    <name>CFilterEdit</name>
    <message>
        <source>This field takes no typing.</source>
        <translation>Ce champ n&apos;accepte aucune saisie.</translation>
    </message>
    <message>
        <source>The register cannot print &quot;%1&quot;: it was left out.</source>
        <translation>La caisse ne peut pas imprimer &quot;%1&quot; : il a été omis.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not allowed here.</source>
        <translation>&quot;%1&quot; n&apos;est pas autorisé ici.</translation>
    </message>
    <message>
        <source>Press the key once for each character.</source>
        <translation>Appuyez une fois sur la touche pour chaque caractère.</translation>
    </message>
    <message>
        <source>At most %1 characters: the field is full.</source>
        <translation>%1 caractères au plus : le champ est plein.</translation>
    </message>
    <message>
        <source>Not pasted: &quot;%1&quot;.</source>
        <translation>Non collé : &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Up and Down step whole numbers from %1 to %2.</source>
        <translation>Haut et Bas parcourent les nombres entiers de %1 à %2.</translation>
    </message>
</context>
<context>
    <name>CNumberEdit</name>
    <message>
        <source>This number has no decimals.</source>
        <translation>Ce nombre n&apos;a pas de décimales.</translation>
    </message>
    <message>
        <source>Only digits, &apos;+&apos; and &apos;-&apos; go here.</source>
        <translation>Seuls les chiffres, &apos;+&apos; et &apos;-&apos; sont acceptés ici.</translation>
    </message>
    <message>
        <source>The number already has its decimal separator.</source>
        <translation>Le nombre a déjà son séparateur décimal.</translation>
    </message>
    <message>
        <source>At most 1 decimal: the number is complete.</source>
        <translation>1 décimale au plus : le nombre est complet.</translation>
    </message>
    <message>
        <source>At most %1 decimals: the number is complete.</source>
        <translation>%1 décimales au plus : le nombre est complet.</translation>
    </message>
    <message>
        <source>Only digits, &apos;+&apos;, &apos;-&apos; and one &apos;.&apos; or &apos;,&apos; go here.</source>
        <translation>Seuls les chiffres, &apos;+&apos;, &apos;-&apos; et un seul &apos;.&apos; ou &apos;,&apos; sont acceptés ici.</translation>
    </message>
</context>
<context>
    <name>ClipboardCommands</name>
    <message>
        <source>Paste document</source>
        <translation>Coller le document</translation>
    </message>
    <message>
        <source>Paste sheet</source>
        <translation>Coller la fiche</translation>
    </message>
</context>
<context>
    <name>ClipboardStrings</name>
    <message>
        <source>Source data type not valid for this operation.</source>
        <translation>Le type des données source n&apos;est pas valable pour cette opération.</translation>
    </message>
    <message>
        <source>Data destination no valid. Copy operation not possible.</source>
        <translation>Destination des données non valable. Copie impossible.</translation>
    </message>
    <message>
        <source>Past operation is possible only between document with same nationality!
Operation not possible!</source>
        <translation>Le collage est possible uniquement entre documents de même nationalité !
Opération impossible !</translation>
    </message>
    <message>
        <source>It is not possible to copy data from a document version most recently to a document version minus recently.</source>
        <translation>Impossible de copier les données d&apos;une version de document plus récente vers une plus ancienne.</translation>
    </message>
    <message>
        <source>The Nvr stored into origin document is not compatible with the Nvr of destination document.
It will not transfert.
If you have a recording invoice option enable, the recording invoice buffer will be save.</source>
        <translation>La NVR du document source n&apos;est pas compatible avec la NVR du document de destination.
Elle ne sera pas transférée.
Si l&apos;option d&apos;enregistrement des factures est active, le tampon d&apos;enregistrement des factures sera conservé.</translation>
    </message>
    <message>
        <source>The Nvr stored into origin document is not compatible with the Nvr of destination document.
It will not transfert.</source>
        <translation>La NVR du document source n&apos;est pas compatible avec la NVR du document de destination.
Elle ne sera pas transférée.</translation>
    </message>
    <message>
        <source>Verify if the change euro value is correctly pasted.</source>
        <translation>Vérifiez que la valeur du change euro a été collée correctement.</translation>
    </message>
    <message>
        <source>The data on the clipboard cannot be pasted: %s.
The document is left as it was.</source>
        <translation>Les données du presse-papiers ne peuvent pas être collées : %s.
Le document reste tel quel.</translation>
    </message>
    <message>
        <source>Conventions can be pasted only between documents of the same version!
Operation not possible!</source>
        <translation>Les conventions ne peuvent être collées qu&apos;entre documents de même version !
Opération impossible !</translation>
    </message>
    <message>
        <source>the clipboard no longer holds the data of the last copy</source>
        <translation>le presse-papiers ne contient plus les données de la dernière copie</translation>
    </message>
    <message>
        <source>Paste the whole document from the clipboard into this document?
It replaces every table, the options, the receipt heading and the Nvr image of this document; its cover stays as it is.
Yes pastes, No leaves the document as it is.</source>
        <translation>Coller tout le document du presse-papiers dans ce document ?
Cela remplace toutes les tables, les options, l&apos;en-tête du ticket et l&apos;image NVR de ce document ; sa couverture reste telle quelle.
Oui colle, Non laisse le document tel quel.</translation>
    </message>
    <message>
        <source>The clipboard holds the table of the &quot;%s&quot; page, and another page is on show.
Paste it into the &quot;%s&quot; page of this document?</source>
        <translation>Le presse-papiers contient la table de la page &quot;%s&quot;, et une autre page est affichée.
La coller dans la page &quot;%s&quot; de ce document ?</translation>
    </message>
    <message>
        <source>The clipboard holds the table of the &quot;%s&quot; page, which this document does not have.
Nothing was pasted.</source>
        <translation>Le presse-papiers contient la table de la page &quot;%s&quot;, que ce document n&apos;a pas.
Rien n&apos;a été collé.</translation>
    </message>
</context>
<context>
    <name>ColumnTitles</name>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Departements</source>
        <translation>Rayons</translation>
    </message>
    <message>
        <source>Description 1</source>
        <translation>Libellé 1</translation>
    </message>
    <message>
        <source>Description 2</source>
        <translation>Libellé 2</translation>
    </message>
    <message>
        <source>Price 1</source>
        <translation>Prix 1</translation>
    </message>
    <message>
        <source>Price 2</source>
        <translation>Prix 2</translation>
    </message>
    <message>
        <source>Max amount</source>
        <translation>Montant maximal</translation>
    </message>
    <message>
        <source>VAT 1</source>
        <translation>TVA 1</translation>
    </message>
    <message>
        <source>VAT 2</source>
        <translation>TVA 2</translation>
    </message>
    <message>
        <source>Single beat</source>
        <translation>Vente unitaire</translation>
    </message>
    <message>
        <source>Plu</source>
        <translation>PLU</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Depart Number</source>
        <translation>Numéro de rayon</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Company head</source>
        <translation>Raison sociale</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>C.F./P.VAT</source>
        <translation>SIRET/N° TVA</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Solde</translation>
    </message>
    <message>
        <source>VAT Code</source>
        <translation>Code TVA</translation>
    </message>
    <message>
        <source>Society</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>Society head</source>
        <translation>Raison sociale</translation>
    </message>
    <message>
        <source>Unconditional discound [%]</source>
        <translation>Remise inconditionnelle [%]</translation>
    </message>
    <message>
        <source>Convention</source>
        <translation>Convention</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>VAT Rate</source>
        <translation>Taux de TVA</translation>
    </message>
    <message>
        <source>Rate [%]</source>
        <translation>Taux [%]</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modificateur</translation>
    </message>
    <message>
        <source>Value [%]</source>
        <translation>Valeur [%]</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Opérateur</translation>
    </message>
    <message>
        <source>Name and surname</source>
        <translation>Nom et prénom</translation>
    </message>
    <message>
        <source>Receipt heading</source>
        <translation>En-tête du ticket</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Caractères</translation>
    </message>
</context>
<context>
    <name>ConvStrings</name>
    <message>
        <source>Error VlConv.dll</source>
        <translation>Erreur VlConv.dll</translation>
    </message>
    <message>
        <source>Too many char into control.</source>
        <translation>Trop de caractères dans le champ.</translation>
    </message>
    <message>
        <source>The last char insert is not valid.</source>
        <translation>Le dernier caractère saisi n&apos;est pas valable.</translation>
    </message>
    <message>
        <source>Erro on the CF or PI code inserted.</source>
        <translation>Erreur dans le numéro fiscal ou de TVA saisi.</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Attention !</translation>
    </message>
    <message>
        <source>
Imposibile trovare parola chiave:</source>
        <translation>
Mot-clé introuvable :</translation>
    </message>
    <message>
        <source> verificare integrità file di configurazione: </source>
        <translation> vérifiez l&apos;intégrité du fichier de configuration : </translation>
    </message>
    <message>
        <source>
Dati errati in file di configurazione: %s. Non trovato parola chiave %s. Impossibile caricare dati di configurazione stampante.</source>
        <translation>
Données erronées dans le fichier de configuration : %s. Mot-clé %s introuvable. Impossible de charger la configuration de l&apos;imprimante.</translation>
    </message>
    <message>
        <source>Errore dati in file di configurazione</source>
        <translation>Erreur de données dans le fichier de configuration</translation>
    </message>
    <message>
        <source>
File di configurazione: %s non aperto. Impossibile caricare dati di configurazione stampante.</source>
        <translation>
Fichier de configuration : %s non ouvert. Impossible de charger la configuration de l&apos;imprimante.</translation>
    </message>
    <message>
        <source>
File di debug per CfgFilesApp: %s non aperto. Impossibile caricare dati di configurazione stampante.</source>
        <translation>
Fichier de débogage de CfgFilesApp : %s non ouvert. Impossible de charger la configuration de l&apos;imprimante.</translation>
    </message>
    <message>
        <source>Errore apertura file di debug</source>
        <translation>Erreur d&apos;ouverture du fichier de débogage</translation>
    </message>
    <message>
        <source>VlConv</source>
        <translation>VlConv</translation>
    </message>
    <message>
        <source>Configuration file %s not open.</source>
        <translation>Fichier de configuration %s non ouvert.</translation>
    </message>
    <message>
        <source>Configuration file %s has no valid data.</source>
        <translation>Le fichier de configuration %s ne contient pas de données valables.</translation>
    </message>
    <message>
        <source>Debug file %s not open.</source>
        <translation>Fichier de débogage %s non ouvert.</translation>
    </message>
    <message>
        <source>Bad size for command %s.  Verify integrity of configuration file %s.</source>
        <translation>Taille erronée pour la commande %s. Vérifiez l&apos;intégrité du fichier de configuration %s.</translation>
    </message>
    <message>
        <source>Impossible to load option %s. Verify integrity of configuration file %s.</source>
        <translation>Impossible de charger l&apos;option %s. Vérifiez l&apos;intégrité du fichier de configuration %s.</translation>
    </message>
    <message>
        <source>Impossible to load key word %s. Verify integrity of configuration file %s.</source>
        <translation>Impossible de charger le mot-clé %s. Vérifiez l&apos;intégrité du fichier de configuration %s.</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DialogCurrency</name>
    <message>
        <source>Currency settings</source>
        <translation>Paramètres de devise</translation>
    </message>
    <message>
        <source>Currency type</source>
        <translation>Type de devise</translation>
    </message>
    <message>
        <source>National currency</source>
        <translation>Devise nationale</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>Integer/Decimal currency tipe</source>
        <translation>Devise entière/décimale</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Décimale</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Entière</translation>
    </message>
    <message>
        <source>Set the right currency value.</source>
        <translation>Réglez la bonne valeur de devise.</translation>
    </message>
</context>
<context>
    <name>DialogInitDevice</name>
    <message>
        <source>Set the device comunication port.</source>
        <translation>Réglez le port de communication de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Remember to</source>
        <translation>Pensez à</translation>
    </message>
    <message>
        <source>1) Tour On the device.</source>
        <translation>1) Allumer l&apos;appareil.</translation>
    </message>
    <message>
        <source>2) Set the device comunication port option on serial pc port.</source>
        <translation>2) Régler l&apos;option port de communication de l&apos;appareil sur port série PC.</translation>
    </message>
    <message>
        <source>Do not show this message again.</source>
        <translation>Ne plus afficher ce message.</translation>
    </message>
</context>
<context>
    <name>DialogNationality</name>
    <message>
        <source>Select the Kx400 nationality version</source>
        <translation>Choisissez la version nationale du Kx400</translation>
    </message>
    <message>
        <source>Nationality model</source>
        <translation>Modèle national</translation>
    </message>
    <message>
        <source>Nationality Selected</source>
        <translation>Nationalité choisie</translation>
    </message>
</context>
<context>
    <name>DialogNetworkPort</name>
    <message>
        <source>Type the address of the serial server, such as rfc2217://shop7.example:2000 or tcp://10.0.0.5:4001.</source>
        <translation>Saisissez l&apos;adresse du serveur série, par exemple rfc2217://shop7.example:2000 ou tcp://10.0.0.5:4001.</translation>
    </message>
    <message>
        <source> is no network address: write rfc2217://HOST:PORT or tcp://HOST:PORT.</source>
        <translation> n&apos;est pas une adresse réseau : saisissez rfc2217://HÔTE:PORT ou tcp://HÔTE:PORT.</translation>
    </message>
    <message>
        <source>Network port</source>
        <translation>Port réseau</translation>
    </message>
    <message>
        <source>&amp;Address of the serial server:</source>
        <translation>&amp;Adresse du serveur série :</translation>
    </message>
    <message>
        <source>rfc2217://HOST:PORT for ser2net or a device server that sets the line;
tcp://HOST:PORT for a raw server at its own speed (add ?baud=N).
Add ?cts=off for a server that reports no CTS.</source>
        <translation>rfc2217://HÔTE:PORT pour ser2net ou un serveur de périphériques qui règle la ligne ;
tcp://HÔTE:PORT pour un serveur brut à sa propre vitesse (ajoutez ?baud=N).
Ajoutez ?cts=off pour un serveur qui ne signale pas le CTS.</translation>
    </message>
</context>
<context>
    <name>DialogOverlapped</name>
    <message>
        <source>Overlapped data option</source>
        <translation>Option de superposition des données</translation>
    </message>
    <message>
        <source>Check it if you want to overlapp the document data on the Kx400 data.
Not check it if you want display the Kx400 data.</source>
        <translation>Cochez pour superposer les données du document à celles du Kx400.
Ne cochez pas pour afficher les données du Kx400.</translation>
    </message>
</context>
<context>
    <name>DialogPassword</name>
    <message>
        <source>Password </source>
        <translation>Mot de passe </translation>
    </message>
    <message>
        <source>Insert password</source>
        <translation>Saisissez le mot de passe</translation>
    </message>
</context>
<context>
    <name>DialogSelectUpgFl</name>
    <message>
        <source>Select file for upgrade operation</source>
        <translation>Choisissez le fichier de mise à jour</translation>
    </message>
    <message>
        <source>Default file name</source>
        <translation>Nom de fichier par défaut</translation>
    </message>
    <message>
        <source>Change file</source>
        <translation>Changer de fichier</translation>
    </message>
    <message>
        <source>Velmar Printers Upgrade Files (*.psw)</source>
        <translation>Fichiers de mise à jour des imprimantes Velmar (*.psw)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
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
        <translation>Aucun port de communication détecté sur le système.
Vérifiez que les ports sont bien configurés.</translation>
    </message>
</context>
<context>
    <name>DialogTableChoice</name>
    <message>
        <source>Receipt heading</source>
        <translation>En-tête du ticket</translation>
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
        <translation>&amp;Table :</translation>
    </message>
    <message>
        <source>Comma (,)</source>
        <translation>Virgule (,)</translation>
    </message>
    <message>
        <source>Semicolon (;), as Italian, Spanish and French spreadsheets write it</source>
        <translation>Point-virgule (;), comme l&apos;écrivent les tableurs italiens, espagnols et français</translation>
    </message>
    <message>
        <source>Column &amp;titles beside the names</source>
        <translation>&amp;Titres des colonnes à côté des noms</translation>
    </message>
    <message>
        <source>The header reads &quot;Depart Number (department)&quot;; an import reads it too</source>
        <translation>L&apos;en-tête indique &quot;Depart Number (department)&quot; ; une importation le lit aussi</translation>
    </message>
    <message>
        <source>CSV &amp;separator:</source>
        <translation>&amp;Séparateur CSV :</translation>
    </message>
</context>
<context>
    <name>DialogThreadStatus</name>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>DiaologSelectComPort</name>
    <message>
        <source>Select the system comunication port</source>
        <translation>Port de communication du système</translation>
    </message>
    <message>
        <source>Avaible port</source>
        <translation>Ports disponibles</translation>
    </message>
    <message>
        <source>Selected port</source>
        <translation>Port choisi</translation>
    </message>
    <message>
        <source>The port to open: chosen above, or typed (a port no list shows, such as the /dev/pts path that kx400-sim prints, or a network address)</source>
        <translation>Le port à ouvrir : choisi ci-dessus ou saisi (un port qu&apos;aucune liste n&apos;affiche, comme le chemin /dev/pts affiché par kx400-sim, ou une adresse réseau)</translation>
    </message>
    <message>
        <source>&amp;Network port...</source>
        <translation>Port &amp;réseau...</translation>
    </message>
    <message>
        <source>A serial server on the network (ser2net, a device server): rfc2217://HOST:PORT or tcp://HOST:PORT</source>
        <translation>Un serveur série sur le réseau (ser2net, un serveur de périphériques) : rfc2217://HÔTE:PORT ou tcp://HÔTE:PORT</translation>
    </message>
    <message>
        <source>Choose a port from the list, or type its name.</source>
        <translation>Choisissez un port dans la liste ou saisissez son nom.</translation>
    </message>
    <message>
        <source>Simulated Kx400 register</source>
        <translation>Caisse Kx400 simulée</translation>
    </message>
    <message>
        <source>network port, used lately</source>
        <translation>port réseau, utilisé récemment</translation>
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
        <translation>Adresse introuvable.</translation>
    </message>
    <message>
        <source>Debug file %s not open.</source>
        <translation>Fichier de débogage %s non ouvert.</translation>
    </message>
    <message>
        <source>Memory allocation error! Impossible to create  invoice recording buffer. Close program (before store all data)!</source>
        <translation>Erreur d&apos;allocation mémoire ! Impossible de créer le tampon d&apos;enregistrement des factures. Fermez le programme (après avoir enregistré toutes les données) !</translation>
    </message>
    <message>
        <source>Invoice recording buffer is corrupted. This buffer is not copied into nvr of your Kx400.</source>
        <translation>Le tampon d&apos;enregistrement des factures est endommagé. Il n&apos;est pas copié dans la NVR de votre Kx400.</translation>
    </message>
    <message>
        <source>No free memory space for allocate data struct needed.
Document creation aborted!</source>
        <translation>Mémoire insuffisante pour les structures de données nécessaires.
Création du document annulée !</translation>
    </message>
    <message>
        <source>Impossible to allocate the ram space for the address data struct.
Reboot your Pc and try again.</source>
        <translation>Impossible d&apos;allouer la mémoire de la structure des adresses.
Redémarrez le PC et réessayez.</translation>
    </message>
    <message>
        <source>It is not possible to allocate the necessary Pc ram memory space for load data from Kx400.</source>
        <translation>Impossible d&apos;allouer sur le PC la mémoire nécessaire au chargement des données du Kx400.</translation>
    </message>
    <message>
        <source>The Load/Save data process is in running mode. Is not possible to close the Document when every process is running.
First close it and after close the docoment.</source>
        <translation>Un chargement ou un envoi est en cours. Le document ne peut pas être fermé pendant qu&apos;un processus est actif.
Terminez d&apos;abord le processus, puis fermez le document.</translation>
    </message>
    <message>
        <source>NOT create succesfully file %s</source>
        <translation>Fichier %s NON créé</translation>
    </message>
    <message>
        <source>%s NOT succesfully activated</source>
        <translation>%s NON activé</translation>
    </message>
    <message>
        <source>File %s creato con successo</source>
        <translation>Fichier %s créé avec succès</translation>
    </message>
    <message>
        <source>Password errata</source>
        <translation>Mot de passe erroné</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>The document file %s cannot be read: %s.
The document is not opened.</source>
        <translation>Le fichier document %s ne peut pas être lu : %s.
Le document n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <source>The document file %s cannot be saved: %s.
The file on disk is left as it was.</source>
        <translation>Le fichier document %s ne peut pas être enregistré : %s.
Le fichier sur le disque reste tel quel.</translation>
    </message>
    <message>
        <source>The file %s cannot be imported: %s.
The document is left as it was.</source>
        <translation>Le fichier %s ne peut pas être importé : %s.
Le document reste tel quel.</translation>
    </message>
    <message>
        <source>The nationality &quot;%s&quot; is not known.
The nationalities are ITALY, ENGLISH, SWEDISH, ESPANA, PORTUGAL and FRANCE.</source>
        <translation>La nationalité &quot;%s&quot; n&apos;est pas connue.
Les nationalités sont ITALY, ENGLISH, SWEDISH, ESPANA, PORTUGAL et FRANCE.</translation>
    </message>
    <message>
        <source>A *.kxd file can be imported only into a new ITALY document.</source>
        <translation>Un fichier *.kxd ne peut être importé que dans un nouveau document ITALY.</translation>
    </message>
    <message>
        <source>No save</source>
        <translation>Non enregistré</translation>
    </message>
    <message>
        <source>Note..</source>
        <translation>Note..</translation>
    </message>
    <message>
        <source>the VAT rate %s %% is outside 0 to 100 %%</source>
        <translation>le taux de TVA %s %% est hors de 0 à 100 %%</translation>
    </message>
    <message>
        <source>the price %s is greater than maxAmount %s</source>
        <translation>le prix %s dépasse le montant maximal %s</translation>
    </message>
    <message>
        <source>a department with a price needs a description (description1)</source>
        <translation>un rayon avec un prix doit avoir un libellé (libellé 1)</translation>
    </message>
    <message>
        <source>a PLU with a price needs a description</source>
        <translation>un PLU avec un prix doit avoir un libellé</translation>
    </message>
    <message>
        <source>department %lld is not one of the document&apos;s %d department (0 is none)</source>
        <translation>le rayon %lld n&apos;est pas un rayon du document, qui en a %d (0 : aucun)</translation>
    </message>
    <message>
        <source>department %lld is not one of the document&apos;s %d departments (0 is none)</source>
        <translation>le rayon %lld n&apos;est pas l&apos;un des %d rayons du document (0 : aucun)</translation>
    </message>
</context>
<context>
    <name>DocumentReport</name>
    <message>
        <source>Kx400 programming - %1</source>
        <translation>Programmation du Kx400 - %1</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>Nationalité</translation>
    </message>
    <message>
        <source>Data version</source>
        <translation>Version des données</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>(not saved)</source>
        <translation>(non enregistré)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Créé</translation>
    </message>
    <message>
        <source>Last saved</source>
        <translation>Dernier enregistrement</translation>
    </message>
    <message>
        <source>Register data</source>
        <translation>Données de la caisse</translation>
    </message>
    <message>
        <source>Loaded from the Kx400</source>
        <translation>Chargées depuis le Kx400</translation>
    </message>
    <message>
        <source>Not loaded</source>
        <translation>Non chargées</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>VAT rates</source>
        <translation>Taux de TVA</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Rayons</translation>
    </message>
    <message>
        <source>Description 1</source>
        <translation>Libellé 1</translation>
    </message>
    <message>
        <source>Description 2</source>
        <translation>Libellé 2</translation>
    </message>
    <message>
        <source>Price 1</source>
        <translation>Prix 1</translation>
    </message>
    <message>
        <source>Price 2</source>
        <translation>Prix 2</translation>
    </message>
    <message>
        <source>Max amount</source>
        <translation>Montant maximal</translation>
    </message>
    <message>
        <source>VAT 1</source>
        <translation>TVA 1</translation>
    </message>
    <message>
        <source>VAT 2</source>
        <translation>TVA 2</translation>
    </message>
    <message>
        <source>Single sale</source>
        <translation>Vente unitaire</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>Opérateurs</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>Company head</source>
        <translation>Raison sociale</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Fiscal code</source>
        <translation>Code fiscal</translation>
    </message>
    <message>
        <source>VAT code</source>
        <translation>N° de TVA</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Solde</translation>
    </message>
    <message>
        <source>Societies</source>
        <translation>Sociétés</translation>
    </message>
    <message>
        <source>Society head</source>
        <translation>Raison sociale</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Remise</translation>
    </message>
    <message>
        <source>Ticket day</source>
        <translation>Titres-restaurant</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>TVA</translation>
    </message>
    <message>
        <source>Parcelling</source>
        <translation>Répartition</translation>
    </message>
    <message>
        <source>Conventions</source>
        <translation>Conventions</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Society</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>Modifiers</source>
        <translation>Modificateurs</translation>
    </message>
    <message>
        <source>Receipt heading</source>
        <translation>En-tête du ticket</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Form sizes [mm]</source>
        <translation>Format du formulaire [mm]</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>En-tête</translation>
    </message>
    <message>
        <source>Beat</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Encoche</translation>
    </message>
    <message>
        <source>Slip header</source>
        <translation>En-tête slip</translation>
    </message>
    <message>
        <source>Slip beat</source>
        <translation>Ligne slip</translation>
    </message>
    <message>
        <source>Euro exchange</source>
        <translation>Change euro</translation>
    </message>
    <message>
        <source>Euro currency</source>
        <translation>Devise euro</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Change</translation>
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
        <translation>Arrondi</translation>
    </message>
    <message>
        <source>Machine number</source>
        <translation>Numéro de machine</translation>
    </message>
    <message>
        <source>Heading mode</source>
        <translation>Mode d&apos;en-tête</translation>
    </message>
    <message>
        <source>Automatic alignment</source>
        <translation>Alignement automatique</translation>
    </message>
    <message>
        <source>Print date/time</source>
        <translation>Impression date/heure</translation>
    </message>
    <message>
        <source>Document type</source>
        <translation>Type de document</translation>
    </message>
    <message>
        <source>Beep keys</source>
        <translation>Bip des touches</translation>
    </message>
    <message>
        <source>Operator compulsory</source>
        <translation>Opérateur obligatoire</translation>
    </message>
    <message>
        <source>Ticket copy</source>
        <translation>Copie du ticket</translation>
    </message>
    <message>
        <source>Caption and price 2</source>
        <translation>Libellé et prix 2</translation>
    </message>
    <message>
        <source>Secondary read</source>
        <translation>Lecture secondaire</translation>
    </message>
    <message>
        <source>Price decimals</source>
        <translation>Décimales du prix</translation>
    </message>
    <message>
        <source>Number of copies</source>
        <translation>Nombre de copies</translation>
    </message>
    <message>
        <source>Differential invoice</source>
        <translation>Facture différée</translation>
    </message>
    <message>
        <source>Optional ticket print</source>
        <translation>Impression du ticket facultative</translation>
    </message>
    <message>
        <source>Protected menu</source>
        <translation>Menu protégé</translation>
    </message>
    <message>
        <source>Show only change</source>
        <translation>Afficher seulement le rendu</translation>
    </message>
    <message>
        <source>Department stub mode</source>
        <translation>Rayon en mode souche</translation>
    </message>
    <message>
        <source>Show client balance</source>
        <translation>Afficher le solde client</translation>
    </message>
    <message>
        <source>Scrolled message</source>
        <translation>Message défilant</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>PLU (%1 of %2 in use)</source>
        <translation>PLU (%1 sur %2 utilisés)</translation>
    </message>
</context>
<context>
    <name>DocumentUndo</name>
    <message>
        <source>This step cannot be redone: its records have been changed since, by a page, a load, a paste or an import.</source>
        <translation>Cette étape ne peut pas être rétablie : ses enregistrements ont changé depuis, par une fiche, un chargement, un collage ou une importation.</translation>
    </message>
    <message>
        <source>This step cannot be undone: its records have been changed since, by a page, a load, a paste or an import.</source>
        <translation>Cette étape ne peut pas être annulée : ses enregistrements ont changé depuis, par une fiche, un chargement, un collage ou une importation.</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir %1</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annuler %1</translation>
    </message>
</context>
<context>
    <name>FieldRuleStrings</name>
    <message>
        <source>the character %s is not in the register&apos;s set</source>
        <translation>le caractère %s n&apos;est pas dans le jeu de la caisse</translation>
    </message>
    <message>
        <source>longer than %d character</source>
        <translation>plus long que %d caractère</translation>
    </message>
    <message>
        <source>longer than %d characters</source>
        <translation>plus long que %d caractères</translation>
    </message>
    <message>
        <source>shorter than %d character</source>
        <translation>plus court que %d caractère</translation>
    </message>
    <message>
        <source>shorter than %d characters</source>
        <translation>plus court que %d caractères</translation>
    </message>
    <message>
        <source>no decimals are allowed here</source>
        <translation>les décimales ne sont pas admises ici</translation>
    </message>
    <message>
        <source>more than one decimal separator</source>
        <translation>plus d&apos;un séparateur décimal</translation>
    </message>
    <message>
        <source>not a number: %s is not allowed</source>
        <translation>pas un nombre : %s n&apos;est pas admis</translation>
    </message>
    <message>
        <source>more than %d decimal</source>
        <translation>plus de %d décimale</translation>
    </message>
    <message>
        <source>more than %d decimals</source>
        <translation>plus de %d décimales</translation>
    </message>
    <message>
        <source>not a whole number</source>
        <translation>pas un nombre entier</translation>
    </message>
    <message>
        <source>must be %s</source>
        <translation>doit être %s</translation>
    </message>
    <message>
        <source>a sign may stand only at the start</source>
        <translation>un signe ne peut figurer qu&apos;au début</translation>
    </message>
    <message>
        <source>out of range</source>
        <translation>hors limites</translation>
    </message>
    <message>
        <source>%s; 0 is none</source>
        <translation>%s ; 0 : aucun</translation>
    </message>
    <message>
        <source>not a valid fiscal code or VAT number</source>
        <translation>code fiscal ou n° de TVA non valable</translation>
    </message>
    <message>
        <source>out of range (%d to %d)</source>
        <translation>hors limites (de %d à %d)</translation>
    </message>
    <message>
        <source>out of range (%d to %d, or %d)</source>
        <translation>hors limites (de %d à %d, ou %d)</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>CSV files (*.csv);;JSON files (*.json);;All Files (*)</source>
        <translation>Fichiers CSV (*.csv);;Fichiers JSON (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Velmar Tillmate Files (*.kxd);;All Files (*)</source>
        <translation>Fichiers Velmar Tillmate (*.kxd);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>;;All Files (*)</source>
        <translation>;;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Restore register from backup</source>
        <translation>Restaurer la caisse depuis une sauvegarde</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
</context>
<context>
    <name>FleetDialog</name>
    <message>
        <source>Fleet files (*.csv);;All files (*)</source>
        <translation>Fichiers de parc (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Send to many registers</source>
        <translation>Envoyer à plusieurs caisses</translation>
    </message>
    <message>
        <source>New fleet (not saved)</source>
        <translation>Nouveau parc (non enregistré)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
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
        <translation>Résultat</translation>
    </message>
    <message>
        <source>A&amp;dd register</source>
        <translation>A&amp;jouter une caisse</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Choose &amp;port...</source>
        <translation>Choisir le &amp;port...</translation>
    </message>
    <message>
        <source>Choose do&amp;cument...</source>
        <translation>Choisir le do&amp;cument...</translation>
    </message>
    <message>
        <source>Autoset baud rate 38400 bps</source>
        <translation>Régler automatiquement à 38400 bps</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Document for the register</source>
        <translation>Document de la caisse</translation>
    </message>
    <message>
        <source>Tillmate documents (*.kxn)</source>
        <translation>Documents Tillmate (*.kxn)</translation>
    </message>
    <message>
        <source>Open a fleet file</source>
        <translation>Ouvrir un fichier de parc</translation>
    </message>
    <message>
        <source>Save the fleet file</source>
        <translation>Enregistrer le fichier de parc</translation>
    </message>
    <message>
        <source>The fleet file was not saved: </source>
        <translation>Le fichier de parc n&apos;a pas été enregistré : </translation>
    </message>
    <message>
        <source>Send the changes below to the registers that have them?</source>
        <translation>Envoyer les modifications ci-dessous aux caisses concernées ?</translation>
    </message>
    <message>
        <source>Row %1: </source>
        <translation>Ligne %1 : </translation>
    </message>
    <message>
        <source>Row %1: the document &quot;%2&quot; does not exist
</source>
        <translation>Ligne %1 : le document &quot;%2&quot; n&apos;existe pas
</translation>
    </message>
    <message>
        <source>Nothing was sent:
</source>
        <translation>Rien n&apos;a été envoyé :
</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>en attente</translation>
    </message>
    <message>
        <source>Sending to %1 registers...</source>
        <translation>Envoi vers %1 caisses...</translation>
    </message>
    <message>
        <source>
Backup: </source>
        <translation>
Sauvegarde : </translation>
    </message>
    <message>
        <source>%1 of %2 registers succeeded. </source>
        <translation>Caisses réussies : %1 sur %2. </translation>
    </message>
    <message>
        <source>Report: </source>
        <translation>Rapport : </translation>
    </message>
    <message>
        <source>The report was not written: </source>
        <translation>Le rapport n&apos;a pas été écrit : </translation>
    </message>
</context>
<context>
    <name>FleetStrings</name>
    <message>
        <source>the register has no name</source>
        <translation>la caisse n&apos;a pas de nom</translation>
    </message>
    <message>
        <source>the name is longer than %d characters</source>
        <translation>le nom dépasse %d caractères</translation>
    </message>
    <message>
        <source>the name &quot;%s&quot; begins with a dot; it must be a plain file name</source>
        <translation>le nom &quot;%s&quot; commence par un point ; ce doit être un simple nom de fichier</translation>
    </message>
    <message>
        <source>the name &quot;%s&quot; ends with a dot or a blank</source>
        <translation>le nom &quot;%s&quot; se termine par un point ou un espace</translation>
    </message>
    <message>
        <source>the name holds a control character</source>
        <translation>le nom contient un caractère de contrôle</translation>
    </message>
    <message>
        <source>the name &quot;%s&quot; holds &apos;%s&apos;; it must be a plain file name</source>
        <translation>le nom &quot;%s&quot; contient &apos;%s&apos; ; ce doit être un simple nom de fichier</translation>
    </message>
    <message>
        <source>the name &quot;%s&quot; is a device name on Windows</source>
        <translation>le nom &quot;%s&quot; est un nom de périphérique sous Windows</translation>
    </message>
    <message>
        <source>the file is larger than a fleet file can be</source>
        <translation>le fichier est plus grand que ne peut l&apos;être un fichier de parc</translation>
    </message>
    <message>
        <source>the file is empty; its first line must name the columns name,port,document</source>
        <translation>le fichier est vide ; sa première ligne doit nommer les colonnes name,port,document</translation>
    </message>
    <message>
        <source>the header names the column &quot;%s&quot; twice</source>
        <translation>l&apos;en-tête nomme deux fois la colonne &quot;%s&quot;</translation>
    </message>
    <message>
        <source>the header has no column &quot;%s&quot;; the first line must name the columns name,port,document</source>
        <translation>l&apos;en-tête n&apos;a pas de colonne &quot;%s&quot; ; la première ligne doit nommer les colonnes name,port,document</translation>
    </message>
    <message>
        <source>the row has more fields than the header has columns</source>
        <translation>la ligne a plus de champs que l&apos;en-tête n&apos;a de colonnes</translation>
    </message>
    <message>
        <source>a fleet holds at most %d registers</source>
        <translation>un parc compte au plus %d caisses</translation>
    </message>
    <message>
        <source>the name &quot;%s&quot; is already the name of line %d</source>
        <translation>le nom &quot;%s&quot; est déjà celui de la ligne %d</translation>
    </message>
    <message>
        <source>the register &quot;%s&quot; has no port</source>
        <translation>la caisse &quot;%s&quot; n&apos;a pas de port</translation>
    </message>
    <message>
        <source>the port &quot;%s&quot; is already the port of line %d</source>
        <translation>le port &quot;%s&quot; est déjà celui de la ligne %d</translation>
    </message>
    <message>
        <source>the file names no register</source>
        <translation>le fichier ne nomme aucune caisse</translation>
    </message>
    <message>
        <source>line %d: %s</source>
        <translation>ligne %d : %s</translation>
    </message>
    <message>
        <source>load its memory into %s</source>
        <translation>charger sa mémoire dans %s</translation>
    </message>
    <message>
        <source>set its clock to this computer&apos;s date and time</source>
        <translation>régler son horloge sur la date et l&apos;heure de cet ordinateur</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Envoi</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>envoyé</translation>
    </message>
    <message>
        <source>loaded</source>
        <translation>chargé</translation>
    </message>
    <message>
        <source>clock-set</source>
        <translation>horloge réglée</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>échec</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>ignoré</translation>
    </message>
    <message>
        <source>stopped before it started</source>
        <translation>arrêté avant le démarrage</translation>
    </message>
    <message>
        <source>stopped before it was written</source>
        <translation>arrêté avant l&apos;écriture</translation>
    </message>
    <message>
        <source>not sent: the question was answered No</source>
        <translation>non envoyé : la réponse à la question a été Non</translation>
    </message>
    <message>
        <source>not started: the question was answered No</source>
        <translation>non démarré : la réponse à la question a été Non</translation>
    </message>
    <message>
        <source>stopped: %s</source>
        <translation>arrêté : %s</translation>
    </message>
    <message>
        <source>internal error in %s, %s, %s</source>
        <translation>erreur interne dans %s, %s, %s</translation>
    </message>
    <message>
        <source>stopped by an internal error</source>
        <translation>arrêté par une erreur interne</translation>
    </message>
    <message>
        <source>stopped by an internal error: %s</source>
        <translation>arrêté par une erreur interne : %s</translation>
    </message>
    <message>
        <source>not enough memory for this register</source>
        <translation>mémoire insuffisante pour cette caisse</translation>
    </message>
    <message>
        <source>not enough memory for this register: %s</source>
        <translation>mémoire insuffisante pour cette caisse : %s</translation>
    </message>
    <message>
        <source>the document %s could not be opened</source>
        <translation>le document %s n&apos;a pas pu être ouvert</translation>
    </message>
    <message>
        <source>the document %s could not be opened: %s</source>
        <translation>le document %s n&apos;a pas pu être ouvert : %s</translation>
    </message>
    <message>
        <source>no document of %s could be made</source>
        <translation>aucun document de %s n&apos;a pu être créé</translation>
    </message>
    <message>
        <source>no document of %s could be made: %s</source>
        <translation>aucun document de %s n&apos;a pu être créé : %s</translation>
    </message>
    <message>
        <source>the configuration of %s is not loaded</source>
        <translation>la configuration de %s n&apos;est pas chargée</translation>
    </message>
    <message>
        <source>the configuration of %s is not loaded: %s</source>
        <translation>la configuration de %s n&apos;est pas chargée : %s</translation>
    </message>
    <message>
        <source>nothing was sent</source>
        <translation>rien n&apos;a été envoyé</translation>
    </message>
    <message>
        <source>nothing was sent: %s</source>
        <translation>rien n&apos;a été envoyé : %s</translation>
    </message>
    <message>
        <source>nothing to write: the register already holds the image</source>
        <translation>rien à écrire : la caisse contient déjà l&apos;image</translation>
    </message>
    <message>
        <source>nothing was sent; the register was not touched</source>
        <translation>rien n&apos;a été envoyé ; la caisse n&apos;a pas été modifiée</translation>
    </message>
    <message>
        <source>nothing was sent; the register was not touched: %s</source>
        <translation>rien n&apos;a été envoyé ; la caisse n&apos;a pas été modifiée : %s</translation>
    </message>
    <message>
        <source>the document was not sent whole (%d of %d blocks written)</source>
        <translation>le document n&apos;a pas été envoyé en entier (%d blocs sur %d écrits)</translation>
    </message>
    <message>
        <source>the document was not sent whole (%d of %d blocks written): %s</source>
        <translation>le document n&apos;a pas été envoyé en entier (%d blocs sur %d écrits) : %s</translation>
    </message>
    <message>
        <source>the send was not verified (%d of %d blocks written)</source>
        <translation>l&apos;envoi n&apos;a pas été vérifié (%d blocs sur %d écrits)</translation>
    </message>
    <message>
        <source>the send was not verified (%d of %d blocks written): %s</source>
        <translation>l&apos;envoi n&apos;a pas été vérifié (%d blocs sur %d écrits) : %s</translation>
    </message>
    <message>
        <source>sent and verified, %d of %d blocks written</source>
        <translation>envoyé et vérifié, %d blocs sur %d écrits</translation>
    </message>
    <message>
        <source>sent, %d of %d blocks written</source>
        <translation>envoyé, %d blocs sur %d écrits</translation>
    </message>
    <message>
        <source>nothing was loaded</source>
        <translation>rien n&apos;a été chargé</translation>
    </message>
    <message>
        <source>nothing was loaded: %s</source>
        <translation>rien n&apos;a été chargé : %s</translation>
    </message>
    <message>
        <source>the document %s could not be written</source>
        <translation>le document %s n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>the document %s could not be written: %s</source>
        <translation>le document %s n&apos;a pas pu être écrit : %s</translation>
    </message>
    <message>
        <source>loaded %d bytes into %s</source>
        <translation>%d octets chargés dans %s</translation>
    </message>
    <message>
        <source>the register&apos;s clock was not set</source>
        <translation>l&apos;horloge de la caisse n&apos;a pas été réglée</translation>
    </message>
    <message>
        <source>the register&apos;s clock was not set: %s</source>
        <translation>l&apos;horloge de la caisse n&apos;a pas été réglée : %s</translation>
    </message>
    <message>
        <source>clock set: %s</source>
        <translation>horloge réglée : %s</translation>
    </message>
</context>
<context>
    <name>FloatingBar</name>
    <message>
        <source>Not enough timers available for this window.</source>
        <translation>Pas assez de minuteries disponibles pour cette fenêtre.</translation>
    </message>
    <message>
        <source>No CFloatingBar startted</source>
        <translation>CFloatingBar non démarrée</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>The language will change at the next start of Tillmate.</source>
        <translation>La langue changera au prochain démarrage de Tillmate.</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
</context>
<context>
    <name>LogFlStrings</name>
    <message>
        <source>VlLogFl.dll Error</source>
        <translation>Erreur VlLogFl.dll</translation>
    </message>
    <message>
        <source>Error %d. The com port is not initialized.
Verify if the settings parameret are correct.</source>
        <translation>Erreur %d. Le port COM n&apos;est pas initialisé.
Vérifiez que les paramètres sont corrects.</translation>
    </message>
    <message>
        <source>System error %d.
Comunication port not initialized. Function aborted.</source>
        <translation>Erreur système %d.
Port de communication non initialisé. Fonction annulée.</translation>
    </message>
    <message>
        <source>System error %d.
DCB structure for restore configuration port not loaded. Function aborted.</source>
        <translation>Erreur système %d.
Structure DCB de restauration du port non chargée. Fonction annulée.</translation>
    </message>
    <message>
        <source>System error %d.
DCB structure for configuration port not loaded. Function aborted.</source>
        <translation>Erreur système %d.
Structure DCB de configuration du port non chargée. Fonction annulée.</translation>
    </message>
    <message>
        <source>System error %d.
COMMTIMEOUTS structure for configuration port not loaded. Function aborted.</source>
        <translation>Erreur système %d.
Structure COMMTIMEOUTS de configuration du port non chargée. Fonction annulée.</translation>
    </message>
    <message>
        <source>System error %d.
DCB structure for restore configuration port not setting. Old configuration are not restored.</source>
        <translation>Erreur système %d.
Structure DCB de restauration du port non réglée. L&apos;ancienne configuration n&apos;est pas restaurée.</translation>
    </message>
    <message>
        <source>System error %d.
COMMTIMEOUTS structure for restore configuration port not setting. Old configuration are not restored.</source>
        <translation>Erreur système %d.
Structure COMMTIMEOUTS de restauration du port non réglée. L&apos;ancienne configuration n&apos;est pas restaurée.</translation>
    </message>
    <message>
        <source>System error %d.
COMMTIMEOUTS structure not set. Function aborted.</source>
        <translation>Erreur système %d.
Structure COMMTIMEOUTS non réglée. Fonction annulée.</translation>
    </message>
    <message>
        <source>System error %d.
DCB structure not set. Function aborted.</source>
        <translation>Erreur système %d.
Structure DCB non réglée. Fonction annulée.</translation>
    </message>
    <message>
        <source>Comunicatio port not propertly closed.</source>
        <translation>Port de communication mal fermé.</translation>
    </message>
    <message>
        <source>NO log file created.</source>
        <translation>Aucun fichier journal créé.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nouveau	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Ouvrir...	Ctrl+O</translation>
    </message>
    <message>
        <source>Open *.kxd</source>
        <translation>Ouvrir *.kxd</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Enregistrer	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Import table...</source>
        <translation>&amp;Importer une table...</translation>
    </message>
    <message>
        <source>&amp;Export table...</source>
        <translation>E&amp;xporter une table...</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>Im&amp;primer...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Configuration de l&apos;imp&amp;rimante...</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Copy all document sheet data	Ctrl+F5</source>
        <translation>Copier toutes les fiches du document	Ctrl+F5</translation>
    </message>
    <message>
        <source>Paste all document sheet data	Ctrl+F6</source>
        <translation>Coller toutes les fiches du document	Ctrl+F6</translation>
    </message>
    <message>
        <source>Copy all selected sheet type	Ctrl+F3</source>
        <translation>Copier la fiche choisie	Ctrl+F3</translation>
    </message>
    <message>
        <source>Paste all selected sheet type	Ctrl+F4</source>
        <translation>Coller la fiche choisie	Ctrl+F4</translation>
    </message>
    <message>
        <source>Load data and time from Kx400</source>
        <translation>Lire la date et l&apos;heure du Kx400</translation>
    </message>
    <message>
        <source>Set system data and time into Kx400</source>
        <translation>Mettre le Kx400 à la date et l&apos;heure du système</translation>
    </message>
    <message>
        <source>Load NVram from Kx400</source>
        <translation>Charger la NVram du Kx400</translation>
    </message>
    <message>
        <source>Send NVram to Kx400</source>
        <translation>Envoyer la NVram au Kx400</translation>
    </message>
    <message>
        <source>Kx400 Upgrade</source>
        <translation>Mise à jour du Kx400</translation>
    </message>
    <message>
        <source>Stop data transfert process</source>
        <translation>Arrêter le transfert de données</translation>
    </message>
    <message>
        <source>Restore register from backup...</source>
        <translation>Restaurer la caisse depuis une sauvegarde...</translation>
    </message>
    <message>
        <source>Choose &amp;port...</source>
        <translation>Choisir le &amp;port...</translation>
    </message>
    <message>
        <source>DumpNvram</source>
        <translation>Vidage NVram</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barre d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barre d&apos;é&amp;tat</translation>
    </message>
    <message>
        <source>&amp;Grid	Ctrl+G</source>
        <translation>&amp;Grille	Ctrl+G</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Nouvelle fenêtre</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Mosaïque</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>&amp;Réorganiser les icônes</translation>
    </message>
    <message>
        <source>&amp;About Tillmate...</source>
        <translation>À &amp;propos de Tillmate...</translation>
    </message>
    <message>
        <source>Html Help</source>
        <translation>Aide HTML</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Volet suivant</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Volet précédent</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Dialog bar</source>
        <translation>Barre de dialogue</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>Kx400</source>
        <translation>Kx400</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Annuler	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Rétablir	Ctrl+Y</translation>
    </message>
    <message>
        <source>Send to many registers...</source>
        <translation>Envoyer à plusieurs caisses...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir %1</translation>
    </message>
</context>
<context>
    <name>NewDialogMtReleaseAssetFailed</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Runtime release assertion failed at:</source>
        <translation>Échec d&apos;une vérification interne à l&apos;exécution dans :</translation>
    </message>
    <message>
        <source>The program could not be property running!</source>
        <translation>Le programme risque de ne pas fonctionner correctement !</translation>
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
        <translation>Cas imprévu dans CPropOpzioni::InitComboBox().
Initialisation de l&apos;arrondi annulée !</translation>
    </message>
    <message>
        <source>Error default case in CPropOpzioni::InitComboBox().
Number of copy ComboBox initialization aborted!</source>
        <translation>Cas imprévu dans CPropOpzioni::InitComboBox().
Initialisation du nombre de copies annulée !</translation>
    </message>
    <message>
        <source>Error default case in CPropOpzioni::InitComboBox().
Number of decimal ComboBox initialization aborted!</source>
        <translation>Cas imprévu dans CPropOpzioni::InitComboBox().
Initialisation du nombre de décimales annulée !</translation>
    </message>
    <message>
        <source>Error default case in CPropOpzioni::ViewDataOpzione().
Initialization of header printing mode aborted!</source>
        <translation>Cas imprévu dans CPropOpzioni::ViewDataOpzione().
Initialisation du mode d&apos;impression de l&apos;en-tête annulée !</translation>
    </message>
    <message>
        <source>Error default case in CPropOpzioni::ViewDataOpzione().
Initialization of print data and time aborted!</source>
        <translation>Cas imprévu dans CPropOpzioni::ViewDataOpzione().
Initialisation de l&apos;impression de la date et de l&apos;heure annulée !</translation>
    </message>
    <message>
        <source>Error default case in CPropOpzioni::ViewDataOpzione().
Initialization of receipt or  invoice printing aborted!</source>
        <translation>Cas imprévu dans CPropOpzioni::ViewDataOpzione().
Initialisation de l&apos;impression du reçu ou de la facture annulée !</translation>
    </message>
    <message>
        <source>The password must be have two character!</source>
        <translation>Le mot de passe doit avoir deux caractères !</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>No Euro (Nationale Currency)</source>
        <translation>Pas d&apos;euro (devise nationale)</translation>
    </message>
    <message>
        <source>No VAT</source>
        <translation>Sans TVA</translation>
    </message>
    <message>
        <source>Default Case in SaveDataCliente() Aliquota!</source>
        <translation>Cas imprévu dans SaveDataCliente() taux de TVA !</translation>
    </message>
    <message>
        <source>The setting price is greater of Max amount setting.
Plese insert a smaller value  price.</source>
        <translation>Le prix dépasse le montant maximal.
Saisissez un prix plus petit.</translation>
    </message>
    <message>
        <source>Not handled.</source>
        <translation>Non géré.</translation>
    </message>
    <message>
        <source>The register cannot take this value:</source>
        <translation>La caisse n&apos;accepte pas cette valeur :</translation>
    </message>
    <message>
        <source>The field keeps its previous value.</source>
        <translation>Le champ garde sa valeur précédente.</translation>
    </message>
    <message>
        <source>With its double-width marks the line would take %d characters, and at most %d fit.
Shorten the line or choose fewer characters; the line stays as it is.</source>
        <translation>Avec ses marques de double largeur, la ligne prendrait %d caractères, et %d au plus y tiennent.
Raccourcissez la ligne ou choisissez moins de caractères ; la ligne reste telle quelle.</translation>
    </message>
</context>
<context>
    <name>PpCopertina</name>
    <message>
        <source>Document note</source>
        <translation>Note du document</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>Nationality:</source>
        <translation>Nationalité :</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>Creation date:</source>
        <translation>Date de création :</translation>
    </message>
    <message>
        <source>Creation time:</source>
        <translation>Heure de création :</translation>
    </message>
    <message>
        <source>Last data saved:</source>
        <translation>Date du dernier enregistrement :</translation>
    </message>
    <message>
        <source>Last time saved:</source>
        <translation>Heure du dernier enregistrement :</translation>
    </message>
    <message>
        <source>Document Note:</source>
        <translation>Note du document :</translation>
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
        <translation>Vente unitaire</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Libellé :</translation>
    </message>
    <message>
        <source>Price:</source>
        <translation>Prix :</translation>
    </message>
    <message>
        <source>Depart Number:</source>
        <translation>Numéro de rayon :</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source> - Print Preview</source>
        <translation> - Aperçu avant impression</translation>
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
        <translation>Fichier Tillmate (*.kxn)</translation>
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
        <translation>Document Tillmate</translation>
    </message>
    <message>
        <source>Load data and time from Kx400</source>
        <translation>Lire la date et l&apos;heure du Kx400</translation>
    </message>
    <message>
        <source>Send NVram to Kx400</source>
        <translation>Envoyer la NVram au Kx400</translation>
    </message>
    <message>
        <source>Set system data and time into Kx400</source>
        <translation>Mettre le Kx400 à la date et l&apos;heure du système</translation>
    </message>
    <message>
        <source>Load NVram from Kx400</source>
        <translation>Charger la NVram du Kx400</translation>
    </message>
    <message>
        <source>Kx400 Upgrade</source>
        <translation>Mise à jour du Kx400</translation>
    </message>
    <message>
        <source>Copy all document sheet data</source>
        <translation>Copier toutes les fiches du document</translation>
    </message>
    <message>
        <source>Paste all document sheet data</source>
        <translation>Coller toutes les fiches du document</translation>
    </message>
    <message>
        <source>Html Help</source>
        <translation>Aide HTML</translation>
    </message>
    <message>
        <source>DumpNvram</source>
        <translation>Vidage NVram</translation>
    </message>
    <message>
        <source>Stop data transfert process</source>
        <translation>Arrêter le transfert de données</translation>
    </message>
    <message>
        <source>Copy all selected sheet type</source>
        <translation>Copier la fiche choisie</translation>
    </message>
    <message>
        <source>Paste all selected sheet type</source>
        <translation>Coller la fiche choisie</translation>
    </message>
    <message>
        <source>Open *.kxd format file</source>
        <translation>Ouvrir un fichier au format *.kxd</translation>
    </message>
    <message>
        <source>Open *.kxd</source>
        <translation>Ouvrir *.kxd</translation>
    </message>
    <message>
        <source>Show the record tables as grids, or the pages again</source>
        <translation>Afficher les tables de fiches en grilles, ou de nouveau les pages</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Replace records of a table from a CSV or JSON file</source>
        <translation>Remplacer les fiches d&apos;une table depuis un fichier CSV ou JSON</translation>
    </message>
    <message>
        <source>Import table</source>
        <translation>Importer une table</translation>
    </message>
    <message>
        <source>Write a table to a CSV or JSON file</source>
        <translation>Écrire une table dans un fichier CSV ou JSON</translation>
    </message>
    <message>
        <source>Export table</source>
        <translation>Exporter une table</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Create a new document</source>
        <translation>Créer un nouveau document</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Ouvrir un document existant</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Close the active document</source>
        <translation>Fermer le document actif</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Enregistrer le document actif</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>Enregistrer le document actif sous un nouveau nom</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Change the printer and printing options</source>
        <translation>Changer l&apos;imprimante et les options d&apos;impression</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Configuration de l&apos;impression</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation>Imprimer le document actif</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Display full pages</source>
        <translation>Afficher des pages entières</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Ouvrir ce document</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard</source>
        <translation>Copier la sélection dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard</source>
        <translation>Couper la sélection et la placer dans le presse-papiers</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Insert Clipboard contents</source>
        <translation>Insérer le contenu du presse-papiers</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Annuler la dernière action</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Open another window for the active document</source>
        <translation>Ouvrir une autre fenêtre pour le document actif</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Nouvelle fenêtre</translation>
    </message>
    <message>
        <source>Arrange icons at the bottom of the window</source>
        <translation>Réorganiser les icônes en bas de la fenêtre</translation>
    </message>
    <message>
        <source>Arrange Icons</source>
        <translation>Réorganiser les icônes</translation>
    </message>
    <message>
        <source>Arrange windows so they overlap</source>
        <translation>Disposer les fenêtres en cascade</translation>
    </message>
    <message>
        <source>Cascade Windows</source>
        <translation>Fenêtres en cascade</translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles</source>
        <translation>Disposer les fenêtres en mosaïque</translation>
    </message>
    <message>
        <source>Tile Windows</source>
        <translation>Fenêtres en mosaïque</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Afficher les informations du programme, la version et le copyright</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Quitter l&apos;application ; propose d&apos;enregistrer les documents</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Switch to the next window pane</source>
        <translation>Passer au volet suivant</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Volet suivant</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane</source>
        <translation>Revenir au volet précédent</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Volet précédent</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>MAJ</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>DÉFIL</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Afficher ou masquer la barre d&apos;outils</translation>
    </message>
    <message>
        <source>Toggle ToolBar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Afficher ou masquer la barre d&apos;état</translation>
    </message>
    <message>
        <source>Toggle StatusBar</source>
        <translation>Barre d&apos;état</translation>
    </message>
    <message>
        <source>The .EXE file is invalid (non-Win32 .EXE or error in .EXE image).</source>
        <translation>Le fichier .EXE n&apos;est pas valable (pas Win32 ou erreur dans l&apos;image .EXE).</translation>
    </message>
    <message>
        <source>The operating system denied access to the specified file. </source>
        <translation>Le système d&apos;exploitation a refusé l&apos;accès au fichier indiqué. </translation>
    </message>
    <message>
        <source>The file name association is incomplete or invalid.</source>
        <translation>L&apos;association du nom de fichier est incomplète ou non valable.</translation>
    </message>
    <message>
        <source>The DDE transaction could not be completed because other DDE transactions were being processed.</source>
        <translation>La transaction DDE n&apos;a pas pu aboutir car d&apos;autres transactions DDE étaient en cours.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>La transaction DDE a échoué.</translation>
    </message>
    <message>
        <source>The DDE transaction could not be completed because the request timed out.</source>
        <translation>La transaction DDE n&apos;a pas pu aboutir car le délai de la demande a expiré.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>La bibliothèque de liens dynamiques indiquée est introuvable.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Le fichier indiqué est introuvable.</translation>
    </message>
    <message>
        <source>There is no application associated with the given file name extension. </source>
        <translation>Aucune application n&apos;est associée à cette extension de fichier. </translation>
    </message>
    <message>
        <source>The operating system is out of memory or resources. </source>
        <translation>Le système d&apos;exploitation manque de mémoire ou de ressources. </translation>
    </message>
    <message>
        <source>The specified path was not found. </source>
        <translation>Le chemin indiqué est introuvable. </translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Mémoire insuffisante pour terminer l&apos;opération.</translation>
    </message>
    <message>
        <source>No error listed.</source>
        <translation>Aucune erreur répertoriée.</translation>
    </message>
    <message>
        <source>Save changes to %s?</source>
        <translation>Enregistrer les modifications de %s ?</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>Aucune imprimante n&apos;est installée.</translation>
    </message>
    <message>
        <source>Please enter no more than %d characters.</source>
        <translation>Saisissez %d caractères au plus.</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>Rétablir la dernière action annulée</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
</context>
<context>
    <name>PropAliquoteIva</name>
    <message>
        <source>VAT Rate</source>
        <translation>Taux de TVA</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Libellé :</translation>
    </message>
    <message>
        <source>Rate [%]:</source>
        <translation>Taux [%] :</translation>
    </message>
</context>
<context>
    <name>PropCambioEuro</name>
    <message>
        <source>Euro exchange</source>
        <translation>Change euro</translation>
    </message>
    <message>
        <source>Main currency</source>
        <translation>Devise principale</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Change</translation>
    </message>
</context>
<context>
    <name>PropClienti</name>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Company head:</source>
        <translation>Raison sociale :</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>C.F./P.VAT:</source>
        <translation>SIRET/N° TVA :</translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation>Solde :</translation>
    </message>
    <message>
        <source>VAT Code</source>
        <translation>Code TVA</translation>
    </message>
    <message>
        <source>VAT Description</source>
        <translation>Libellé TVA</translation>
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
        <translation>Valeur :</translation>
    </message>
    <message>
        <source>Society:</source>
        <translation>Société :</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Libellé :</translation>
    </message>
    <message>
        <source>No Thing</source>
        <translation>Aucune</translation>
    </message>
</context>
<context>
    <name>PropDimModulo</name>
    <message>
        <source>Form Lenght [mm]:</source>
        <translation>Longueur du formulaire [mm] :</translation>
    </message>
    <message>
        <source>Header Lenght [mm]:</source>
        <translation>Longueur de l&apos;en-tête [mm] :</translation>
    </message>
    <message>
        <source>Beat Lenght [mm]:</source>
        <translation>Longueur de ligne [mm] :</translation>
    </message>
    <message>
        <source>Client Lenght [mm]:</source>
        <translation>Longueur client [mm] :</translation>
    </message>
    <message>
        <source>Notch Lenght [mm]:</source>
        <translation>Longueur de l&apos;encoche [mm] :</translation>
    </message>
    <message>
        <source>Header Slip Printer Lenght [mm]:</source>
        <translation>Longueur en-tête imprimante slip [mm] :</translation>
    </message>
    <message>
        <source>Beat Slip Printer Lenght [mm]:</source>
        <translation>Longueur ligne imprimante slip [mm] :</translation>
    </message>
    <message>
        <source>Form Size</source>
        <translation>Format du formulaire</translation>
    </message>
</context>
<context>
    <name>PropIntestazRicevuta</name>
    <message>
        <source>Receipt heading</source>
        <translation>En-tête du ticket</translation>
    </message>
    <message>
        <source>Monospace</source>
        <translation>Chasse fixe</translation>
    </message>
    <message>
        <source>Double width</source>
        <translation>Double largeur</translation>
    </message>
    <message>
        <source>Set it</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Double click to select the text.</source>
        <translation>Double-cliquez pour sélectionner le texte.</translation>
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
        <translation>Chasse fixe</translation>
    </message>
    <message>
        <source>Set it</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Max. number of messages:</source>
        <translation>Nombre max. de messages :</translation>
    </message>
    <message>
        <source>Message number:</source>
        <translation>Numéro du message :</translation>
    </message>
    <message>
        <source>Max. number of chars for this message:</source>
        <translation>Nombre max. de caractères du message :</translation>
    </message>
</context>
<context>
    <name>PropModificatori</name>
    <message>
        <source>Modifier</source>
        <translation>Modificateur</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Libellé :</translation>
    </message>
    <message>
        <source>Value [%]:</source>
        <translation>Valeur [%] :</translation>
    </message>
</context>
<context>
    <name>PropOperatori</name>
    <message>
        <source>Operator</source>
        <translation>Opérateur</translation>
    </message>
    <message>
        <source>Name and surname:</source>
        <translation>Nom et prénom :</translation>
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
        <translation>Mode texte</translation>
    </message>
    <message>
        <source>Graphics mode</source>
        <translation>Mode graphique</translation>
    </message>
    <message>
        <source>No heading</source>
        <translation>Sans en-tête</translation>
    </message>
    <message>
        <source>Graphics and Text mode</source>
        <translation>Mode graphique et texte</translation>
    </message>
    <message>
        <source>Automatic alignement</source>
        <translation>Alignement automatique</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Reçu</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Facture</translation>
    </message>
    <message>
        <source>Ticket</source>
        <translation>Ticket</translation>
    </message>
    <message>
        <source>Print data</source>
        <translation>Imprimer la date</translation>
    </message>
    <message>
        <source>Print time</source>
        <translation>Imprimer l&apos;heure</translation>
    </message>
    <message>
        <source>Compulsori/Not Compulsori</source>
        <translation>Obligatoire/Facultatif</translation>
    </message>
    <message>
        <source>Pc com. port</source>
        <translation>Port com. PC</translation>
    </message>
    <message>
        <source>During the comunication data transfert operation this flag must be set on your KX400 device on Pc Serilal Com.</source>
        <translation>Pendant le transfert des données, cette option doit être réglée sur port série PC sur votre Kx400.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>Arrondi</translation>
    </message>
    <message>
        <source>Number of copy</source>
        <translation>Nombre de copies</translation>
    </message>
    <message>
        <source>Beep keys</source>
        <translation>Bip des touches</translation>
    </message>
    <message>
        <source>Operator settings</source>
        <translation>Réglages opérateur</translation>
    </message>
    <message>
        <source>Conf. Serial Two</source>
        <translation>Conf. série deux</translation>
    </message>
    <message>
        <source>Ticket Copy</source>
        <translation>Copie du ticket</translation>
    </message>
    <message>
        <source>Caption and Price 2</source>
        <translation>Libellé et prix 2</translation>
    </message>
    <message>
        <source>Number of decimal</source>
        <translation>Nombre de décimales</translation>
    </message>
    <message>
        <source>Secondary read</source>
        <translation>Lecture secondaire</translation>
    </message>
    <message>
        <source>Differential invoice</source>
        <translation>Facture différée</translation>
    </message>
    <message>
        <source>Optional ticket print</source>
        <translation>Impression du ticket facultative</translation>
    </message>
    <message>
        <source>Protected menu</source>
        <translation>Menu protégé</translation>
    </message>
    <message>
        <source>Show only change</source>
        <translation>Afficher seulement le rendu</translation>
    </message>
    <message>
        <source>Departement in stub mode</source>
        <translation>Rayon en mode souche</translation>
    </message>
    <message>
        <source>Machine number</source>
        <translation>Numéro de machine</translation>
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
        <translation>Afficher le solde client</translation>
    </message>
    <message>
        <source>Print progressive gross</source>
        <translation>Imprimer le grand total progressif</translation>
    </message>
    <message>
        <source>Check fiscal code</source>
        <translation>Contrôler le numéro fiscal</translation>
    </message>
    <message>
        <source>Customer scrolled message</source>
        <translation>Message défilant client</translation>
    </message>
</context>
<context>
    <name>PropReparti</name>
    <message>
        <source>Departements</source>
        <translation>Rayons</translation>
    </message>
    <message>
        <source>Single beat</source>
        <translation>Vente unitaire</translation>
    </message>
    <message>
        <source>Description 1:</source>
        <translation>Libellé 1 :</translation>
    </message>
    <message>
        <source>Description 2:</source>
        <translation>Libellé 2 :</translation>
    </message>
    <message>
        <source>Price 1:</source>
        <translation>Prix 1 :</translation>
    </message>
    <message>
        <source>Price 2:</source>
        <translation>Prix 2 :</translation>
    </message>
    <message>
        <source>Max amount:</source>
        <translation>Montant maximal :</translation>
    </message>
    <message>
        <source>VAT 1</source>
        <translation>TVA 1</translation>
    </message>
    <message>
        <source>Description VAT 1</source>
        <translation>Libellé TVA 1</translation>
    </message>
    <message>
        <source>VAT 2</source>
        <translation>TVA 2</translation>
    </message>
    <message>
        <source>Description VAT 2</source>
        <translation>Libellé TVA 2</translation>
    </message>
</context>
<context>
    <name>PropSocieta</name>
    <message>
        <source>Society</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>Society head:</source>
        <translation>Raison sociale :</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>C.F./P.VAT:</source>
        <translation>SIRET/N° TVA :</translation>
    </message>
    <message>
        <source>Unconditional discound [%]:</source>
        <translation>Remise inconditionnelle [%] :</translation>
    </message>
</context>
<context>
    <name>PropTiketDay</name>
    <message>
        <source>Ticket day</source>
        <translation>Titres-restaurant</translation>
    </message>
    <message>
        <source>Vat</source>
        <translation>TVA</translation>
    </message>
    <message>
        <source>Parcelling out [%]</source>
        <translation>Répartition [%]</translation>
    </message>
</context>
<context>
    <name>PropertyPage</name>
    <message>
        <source>Edit %1</source>
        <translation>Modifier %1</translation>
    </message>
</context>
<context>
    <name>PswStrings</name>
    <message>
        <source>VlPswFl.dll Error</source>
        <translation>Erreur VlPswFl.dll</translation>
    </message>
    <message>
        <source>File: %s not open. Veryfy if the path file is correct.</source>
        <translation>Fichier : %s non ouvert. Vérifiez que le chemin du fichier est correct.</translation>
    </message>
    <message>
        <source>The file %s is not a right version and not contain the informations needed.</source>
        <translation>Le fichier %s n&apos;est pas de la bonne version et ne contient pas les informations nécessaires.</translation>
    </message>
    <message>
        <source>The file %s not contain the informations about the device logos.</source>
        <translation>Le fichier %s ne contient pas les informations sur les logos de l&apos;appareil.</translation>
    </message>
    <message>
        <source>The file %s not contain the informations about the device fonts.</source>
        <translation>Le fichier %s ne contient pas les informations sur les polices de l&apos;appareil.</translation>
    </message>
    <message>
        <source>File: %s is empty.</source>
        <translation>Fichier : %s vide.</translation>
    </message>
    <message>
        <source>Not all byte are succesfully load from file %s.</source>
        <translation>Tous les octets du fichier %s n&apos;ont pas été chargés.</translation>
    </message>
    <message>
        <source>Problem encountered during manipulation byte in to file: %s. Opeartion aborted!</source>
        <translation>Problème lors du traitement des octets du fichier : %s. Opération annulée !</translation>
    </message>
    <message>
        <source>Problem encountered during manipulation byte GSI in to file: %s. Operation aborted.</source>
        <translation>Problème lors du traitement de l&apos;octet GSI du fichier : %s. Opération annulée.</translation>
    </message>
</context>
<context>
    <name>RecordPage</name>
    <message>
        <source>Selected PLU</source>
        <translation>PLU choisi</translation>
    </message>
    <message>
        <source>Selected Rate</source>
        <translation>Taux choisi</translation>
    </message>
    <message>
        <source>Customer selected</source>
        <translation>Client choisi</translation>
    </message>
    <message>
        <source>Select convention</source>
        <translation>Convention choisie</translation>
    </message>
    <message>
        <source>Selected Modified</source>
        <translation>Modificateur choisi</translation>
    </message>
    <message>
        <source>Selezione Operatore</source>
        <translation>Opérateur choisi</translation>
    </message>
    <message>
        <source>Departement selected</source>
        <translation>Rayon choisi</translation>
    </message>
    <message>
        <source>Society selected</source>
        <translation>Société choisie</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Aller à</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Numéro :</translation>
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
        <translation>Erreur : impossible d&apos;écrire la sous-clé %s..%s dans le registre.</translation>
    </message>
    <message>
        <source>The sub registry key:..\%s is not present.
Veryfy the registry configuration integrity.</source>
        <translation>La sous-clé de registre :..\%s est absente.
Vérifiez l&apos;intégrité de la configuration du registre.</translation>
    </message>
    <message>
        <source>It is not possible to write the:..%s sub key.
Verify the registry integrity.</source>
        <translation>Impossible d&apos;écrire la sous-clé :..%s.
Vérifiez l&apos;intégrité du registre.</translation>
    </message>
</context>
<context>
    <name>SComAmStrings</name>
    <message>
        <source>VsComAm Error</source>
        <translation>Erreur VsComAm</translation>
    </message>
    <message>
        <source>Error %d: not initialized DCB system for backup.
Variable %s</source>
        <translation>Erreur %d : DCB système de sauvegarde non initialisée.
Variable %s</translation>
    </message>
    <message>
        <source>Error %d: not initialized DCB used by serial port.
 Variable %s</source>
        <translation>Erreur %d : DCB du port série non initialisée.
 Variable %s</translation>
    </message>
    <message>
        <source>Error %d. Load COMMPROP struct failed.
Variable: %s.</source>
        <translation>Erreur %d. Échec du chargement de la structure COMMPROP.
Variable : %s.</translation>
    </message>
    <message>
        <source>Error %d. The timeou value not setting.
Variable %s.</source>
        <translation>Erreur %d. Délai d&apos;attente non réglé.
Variable %s.</translation>
    </message>
    <message>
        <source>Error %d. Default system timeou value not loaded.
Variable %s.</source>
        <translation>Erreur %d. Délai d&apos;attente par défaut du système non chargé.
Variable %s.</translation>
    </message>
    <message>
        <source>System error %d.
Not restore the original DCB structure.</source>
        <translation>Erreur système %d.
La structure DCB d&apos;origine n&apos;est pas restaurée.</translation>
    </message>
    <message>
        <source>System error%d.
The comunication port handle not closed.</source>
        <translation>Erreur système %d.
Le handle du port de communication n&apos;est pas fermé.</translation>
    </message>
    <message>
        <source>System error: %d. Debug file %s not created.</source>
        <translation>Erreur système : %d. Fichier de débogage %s non créé.</translation>
    </message>
    <message>
        <source>Error impossible to set a new baud rate value.</source>
        <translation>Erreur : impossible de régler la nouvelle vitesse.</translation>
    </message>
    <message>
        <source>Error %d.
Impossible to set the timeout value for this port (%s).</source>
        <translation>Erreur %d.
Impossible de régler le délai d&apos;attente de ce port (%s).</translation>
    </message>
    <message>
        <source>Error %d.
Impossible to set the DCB structure.
Variable: %s.</source>
        <translation>Erreur %d.
Impossible de régler la structure DCB.
Variable : %s.</translation>
    </message>
    <message>
        <source>System error %d.\Original timeout structure value not restored.</source>
        <translation>Erreur système %d.\La structure de délai d&apos;origine n&apos;est pas restaurée.</translation>
    </message>
    <message>
        <source>System Error: %d on comunication port: %s.</source>
        <translation>Erreur système : %d sur le port de communication : %s.</translation>
    </message>
    <message>
        <source>Impossible to detect the right baud rate for this device.</source>
        <translation>Impossible de détecter la bonne vitesse de cet appareil.</translation>
    </message>
    <message>
        <source>Error on comunication device phase.
Veryfy the correct device model or if the data cable is right.</source>
        <translation>Erreur de communication avec l&apos;appareil.
Vérifiez le modèle de l&apos;appareil et le câble de données.</translation>
    </message>
    <message>
        <source>Error system: %d. Impossible to set the new value into DCB structure for this device.</source>
        <translation>Erreur système : %d. Impossible de régler la nouvelle valeur dans la structure DCB de cet appareil.</translation>
    </message>
    <message>
        <source>Error: %d (ERROR_MS_CTS_LOW_PRN_BUSY) on CTS line (for example the  CTS is higth on the contrary is low).</source>
        <translation>Erreur : %d (ERROR_MS_CTS_LOW_PRN_BUSY) sur la ligne CTS (par exemple le CTS est bas au lieu d&apos;être haut).</translation>
    </message>
    <message>
        <source>Error: %d (ERROR_COM_DEVICE_ON_CTS). Data transfer interrupted</source>
        <translation>Erreur : %d (ERROR_COM_DEVICE_ON_CTS). Transfert de données interrompu</translation>
    </message>
    <message>
        <source>Error on GSI detection phase.
The device value returned %d is different from configuration file value %d.</source>
        <translation>Erreur lors de la détection GSI.
La valeur %d renvoyée par l&apos;appareil diffère de la valeur %d du fichier de configuration.</translation>
    </message>
    <message>
        <source>Generic error on comunication device.
Operation aborted.</source>
        <translation>Erreur générale de communication avec l&apos;appareil.
Opération annulée.</translation>
    </message>
    <message>
        <source>Error. I have a problem to load the %u command %s</source>
        <translation>Erreur lors du chargement de la commande %u %s</translation>
    </message>
    <message>
        <source>Verify that the printer is ON or it is connected to PC</source>
        <translation>Vérifiez que l&apos;imprimante est allumée et reliée au PC</translation>
    </message>
    <message>
        <source>The model printer detected is wrong!
Verify if the printer is able to comunicate with PC or the model printer selected is wrong.</source>
        <translation>Le modèle d&apos;imprimante détecté est erroné !
Vérifiez que l&apos;imprimante peut communiquer avec le PC et que le modèle choisi est le bon.</translation>
    </message>
</context>
<context>
    <name>SafeSendStrings</name>
    <message>
        <source>Backup before send</source>
        <translation>Sauvegarde avant envoi</translation>
    </message>
    <message>
        <source>The send was stopped before writing: the register was not touched.</source>
        <translation>L&apos;envoi a été arrêté avant l&apos;écriture : la caisse n&apos;a pas été modifiée.</translation>
    </message>
    <message>
        <source>The backup folder %s cannot be used: %s.</source>
        <translation>Le dossier de sauvegarde %s est inutilisable : %s.</translation>
    </message>
    <message>
        <source>The backup of the register&apos;s memory could not be written to %s.</source>
        <translation>La sauvegarde de la mémoire de la caisse n&apos;a pas pu être écrite dans %s.</translation>
    </message>
    <message>
        <source>The backup written to %s could not be read back equal to the register&apos;s memory.</source>
        <translation>La sauvegarde écrite dans %s n&apos;a pas été relue identique à la mémoire de la caisse.</translation>
    </message>
    <message>
        <source>The register&apos;s memory could not be read for the backup.</source>
        <translation>La mémoire de la caisse n&apos;a pas pu être lue pour la sauvegarde.</translation>
    </message>
    <message>
        <source>The backup was stopped before its end.</source>
        <translation>La sauvegarde a été arrêtée avant la fin.</translation>
    </message>
    <message>
        <source>The register&apos;s memory is laid out differently from the document&apos;s image, so the document cannot be sent to this register.</source>
        <translation>La mémoire de la caisse est organisée autrement que l&apos;image du document : le document ne peut pas être envoyé à cette caisse.</translation>
    </message>
    <message>
        <source>Send preview</source>
        <translation>Aperçu de l&apos;envoi</translation>
    </message>
    <message>
        <source>The register already holds the programming of this document: no table, record or field differs.
Do you want to send it anyway?</source>
        <translation>La caisse contient déjà la programmation de ce document : aucune table, fiche ou champ ne diffère.
Voulez-vous l&apos;envoyer quand même ?</translation>
    </message>
    <message>
        <source>Changes to the register&apos;s programming: %d (register -&gt; document)</source>
        <translation>Modifications de la programmation de la caisse : %d (caisse -&gt; document)</translation>
    </message>
    <message>
        <source>Do you want to send these changes to the register?</source>
        <translation>Voulez-vous envoyer ces modifications à la caisse ?</translation>
    </message>
    <message>
        <source>Verify send</source>
        <translation>Vérification de l&apos;envoi</translation>
    </message>
    <message>
        <source>Verified: the register holds the %d bytes sent.</source>
        <translation>Vérifié : la caisse contient les %d octets envoyés.</translation>
    </message>
    <message>
        <source>Verification failed: %d bytes read back from the register differ from the image sent, in blocks %s (sent -&gt; register):</source>
        <translation>Échec de la vérification : %d octets relus de la caisse diffèrent de l&apos;image envoyée, dans les blocs %s (envoyé -&gt; caisse) :</translation>
    </message>
    <message>
        <source>Verification failed: the register&apos;s memory could not be read back, so the send is not verified.</source>
        <translation>Échec de la vérification : la mémoire de la caisse n&apos;a pas pu être relue, l&apos;envoi n&apos;est donc pas vérifié.</translation>
    </message>
    <message>
        <source>The verification was stopped before its end: the send is not verified.</source>
        <translation>La vérification a été arrêtée avant la fin : l&apos;envoi n&apos;est pas vérifié.</translation>
    </message>
    <message>
        <source>To undo the send, restore the register from the backup %s.</source>
        <translation>Pour annuler l&apos;envoi, restaurez la caisse depuis la sauvegarde %s.</translation>
    </message>
    <message>
        <source>No backup was made before this send.</source>
        <translation>Aucune sauvegarde n&apos;a été faite avant cet envoi.</translation>
    </message>
    <message>
        <source>The differences lie outside the tables.</source>
        <translation>Les différences se trouvent hors des tables.</translation>
    </message>
    <message>
        <source>Restore register from backup</source>
        <translation>Restaurer la caisse depuis une sauvegarde</translation>
    </message>
    <message>
        <source>The register&apos;s memory will be replaced with the backup %s.
Do you want to continue?</source>
        <translation>La mémoire de la caisse va être remplacée par la sauvegarde %s.
Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>The document %s holds no image of a register&apos;s memory: it cannot be restored.</source>
        <translation>Le document %s ne contient aucune image de la mémoire d&apos;une caisse : il ne peut pas être restauré.</translation>
    </message>
    <message>
        <source>The register was restored from the backup.</source>
        <translation>La caisse a été restaurée depuis la sauvegarde.</translation>
    </message>
    <message>
        <source>The backup %s is of a register of %s; this document talks to a register of %s.</source>
        <translation>La sauvegarde %s vient d&apos;une caisse de %s ; ce document communique avec une caisse de %s.</translation>
    </message>
    <message>
        <source>The register&apos;s memory may be partly written: restore it again from the backup %s.</source>
        <translation>La mémoire de la caisse est peut-être écrite en partie : restaurez-la de nouveau depuis la sauvegarde %s.</translation>
    </message>
    <message>
        <source>backup and send</source>
        <translation>sauvegarde et envoi</translation>
    </message>
    <message>
        <source>backup, send and verification</source>
        <translation>sauvegarde, envoi et vérification</translation>
    </message>
    <message>
        <source>send and verification</source>
        <translation>envoi et vérification</translation>
    </message>
    <message>
        <source>The register already holds this image byte for byte: nothing was written.</source>
        <translation>La caisse contient déjà cette image octet par octet : rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Blocks to write: %d of %d (%s).</source>
        <translation>Blocs à écrire : %d sur %d (%s).</translation>
    </message>
    <message>
        <source>The send stopped at block %d; blocks written before it: %s.</source>
        <translation>L&apos;envoi s&apos;est arrêté au bloc %d ; blocs écrits avant : %s.</translation>
    </message>
</context>
<context>
    <name>SendPreviewDialog</name>
    <message>
        <source>Table, record and field</source>
        <translation>Table, fiche et champ</translation>
    </message>
    <message>
        <source>In the register</source>
        <translation>Dans la caisse</translation>
    </message>
    <message>
        <source>After the send</source>
        <translation>Après l&apos;envoi</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>(the table)</source>
        <translation>(la table)</translation>
    </message>
    <message>
        <source>present</source>
        <translation>présent</translation>
    </message>
    <message>
        <source>absent</source>
        <translation>absent</translation>
    </message>
    <message>
        <source>records</source>
        <translation>enregistrements</translation>
    </message>
</context>
<context>
    <name>SerialStrings</name>
    <message>
        <source>Serial port %s does not exist.</source>
        <translation>Le port série %s n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Serial port %s is in use by another program.</source>
        <translation>Le port série %s est utilisé par un autre programme.</translation>
    </message>
    <message>
        <source>Serial port %s cannot be opened: %s.</source>
        <translation>Le port série %s ne peut pas être ouvert : %s.</translation>
    </message>
    <message>
        <source>Serial port %s has no device behind it.</source>
        <translation>Le port série %s n&apos;a aucun appareil derrière lui.</translation>
    </message>
    <message>
        <source>%s is not a serial port.</source>
        <translation>%s n&apos;est pas un port série.</translation>
    </message>
    <message>
        <source>No permission to open serial port %s (the user may need to join the port&apos;s group, often &quot;dialout&quot;).</source>
        <translation>Pas d&apos;autorisation pour ouvrir le port série %s (l&apos;utilisateur doit peut-être rejoindre le groupe du port, souvent « dialout »).</translation>
    </message>
    <message>
        <source>No permission to open serial port %s: %s is kept for the administrator (group &quot;root&quot;, mode %s). Ask the administrator to give it to a group of users, such as &quot;dialout&quot;.</source>
        <translation>Pas d&apos;autorisation pour ouvrir le port série %s : %s est réservé à l&apos;administrateur (groupe « root », mode %s). Demandez à l&apos;administrateur de le donner à un groupe d&apos;utilisateurs, comme « dialout ».</translation>
    </message>
    <message>
        <source>No permission to open serial port %s: %s does not let its group &quot;%s&quot; read and write it (mode %s). Ask the administrator to allow it.</source>
        <translation>Pas d&apos;autorisation pour ouvrir le port série %s : %s ne laisse pas son groupe « %s » le lire et l&apos;écrire (mode %s). Demandez à l&apos;administrateur de l&apos;autoriser.</translation>
    </message>
    <message>
        <source>No permission to open serial port %s: user &quot;%s&quot; is in the group &quot;%s&quot; of %s, and the system still refuses it. Ask the administrator.</source>
        <translation>Pas d&apos;autorisation pour ouvrir le port série %s : l&apos;utilisateur « %s » est dans le groupe « %s » de %s, et le système le refuse quand même. Demandez à l&apos;administrateur.</translation>
    </message>
    <message>
        <source>No permission to open serial port %s: user &quot;%s&quot; has joined the group &quot;%s&quot; of %s, but this session started before. Log out and back in (or start the program from &quot;newgrp %s&quot;).</source>
        <translation>Pas d&apos;autorisation pour ouvrir le port série %s : l&apos;utilisateur « %s » a rejoint le groupe « %s » de %s, mais cette session a commencé avant. Déconnectez-vous puis reconnectez-vous (ou lancez le programme depuis « newgrp %s »).</translation>
    </message>
    <message>
        <source>No permission to open serial port %s: %s belongs to the group &quot;%s&quot;, and user &quot;%s&quot; is not in it. Join it with &quot;sudo usermod -aG %s %s&quot;, then log out and back in.</source>
        <translation>Pas d&apos;autorisation pour ouvrir le port série %s : %s appartient au groupe « %s », et l&apos;utilisateur « %s » n&apos;en fait pas partie. Rejoignez-le avec « sudo usermod -aG %s %s », puis déconnectez-vous et reconnectez-vous.</translation>
    </message>
</context>
<context>
    <name>TableFileCommands</name>
    <message>
        <source>Export table</source>
        <translation>Exporter une table</translation>
    </message>
    <message>
        <source>Exported %1 to %2</source>
        <translation>%1 exportée vers %2</translation>
    </message>
    <message>
        <source>Import table</source>
        <translation>Importer une table</translation>
    </message>
    <message>
        <source>Imported %1 %2 into %3 (%4 changed) from %5</source>
        <translation>%1 %2 importés dans %3 (%4 modifiés) depuis %5</translation>
    </message>
    <message>
        <source>Nothing was imported: 1 problem.</source>
        <translation>Rien n&apos;a été importé : 1 problème.</translation>
    </message>
    <message>
        <source>Nothing was imported: %1 problems.</source>
        <translation>Rien n&apos;a été importé : %1 problèmes.</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... et %1 de plus.</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>Importer %1</translation>
    </message>
</context>
<context>
    <name>TableGrid</name>
    <message>
        <source>Text in any column</source>
        <translation>Texte dans n&apos;importe quelle colonne</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtre :</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 fiches</translation>
    </message>
    <message>
        <source>%1 of %2 records</source>
        <translation>%1 sur %2 fiches</translation>
    </message>
</context>
<context>
    <name>TableGridModel</name>
    <message>
        <source>Edit %1, %2</source>
        <translation>Modifier %1, %2</translation>
    </message>
    <message>
        <source>the register is being read or written</source>
        <translation>la caisse est en cours de lecture ou d&apos;écriture</translation>
    </message>
    <message>
        <source>outside the table</source>
        <translation>hors de la table</translation>
    </message>
    <message>
        <source>a record keeps its number</source>
        <translation>une fiche garde son numéro</translation>
    </message>
    <message>
        <source>
... and %1 more.</source>
        <translation>
... et %1 de plus.</translation>
    </message>
    <message>
        <source>%1: the table refused 1 cell.</source>
        <translation>%1 : la table a refusé 1 cellule.</translation>
    </message>
    <message>
        <source>%1: the table refused %2 cells.</source>
        <translation>%1 : la table a refusé %2 cellules.</translation>
    </message>
</context>
<context>
    <name>TableGridView</name>
    <message>
        <source>Nothing was pasted: a block of %1 x %2 cells does not fit from %3, %4, where the grid has %5 x %6 cells left.</source>
        <translation>Rien n&apos;a été collé : un bloc de %1 x %2 cellules ne tient pas à partir de %3, %4, où il reste %5 x %6 cellules dans la grille.</translation>
    </message>
    <message>
        <source>Paste %1 cells</source>
        <translation>Coller %1 cellules</translation>
    </message>
    <message>
        <source>Nothing was pasted</source>
        <translation>Rien n&apos;a été collé</translation>
    </message>
    <message>
        <source>Clear %1 cells</source>
        <translation>Effacer %1 cellules</translation>
    </message>
    <message>
        <source>Nothing was cleared</source>
        <translation>Rien n&apos;a été effacé</translation>
    </message>
</context>
<context>
    <name>TillmateView</name>
    <message>
        <source>Register console</source>
        <translation>Console de la caisse</translation>
    </message>
    <message>
        <source>Load Nvram from Kx400</source>
        <translation>Charger NVram du Kx400</translation>
    </message>
    <message>
        <source>Send Nvram to Kx400</source>
        <translation>Envoyer NVram au Kx400</translation>
    </message>
    <message>
        <source>Stop Load/Send</source>
        <translation>Arrêter le transfert</translation>
    </message>
    <message>
        <source>Upgrade Kx400</source>
        <translation>Mettre à jour Kx400</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>Activer/Désactiver</translation>
    </message>
    <message>
        <source>Autoset baud rate 38400 bps</source>
        <translation>Passer à 38400 bps automatiquement</translation>
    </message>
    <message>
        <source>Backup before send</source>
        <translation>Sauvegarde avant envoi</translation>
    </message>
    <message>
        <source>Verify after send</source>
        <translation>Vérifier après envoi</translation>
    </message>
    <message>
        <source>Verify all memory</source>
        <translation>Vérifier toute la mémoire</translation>
    </message>
    <message>
        <source>Read the register&apos;s whole memory back after a send, not only the blocks written</source>
        <translation>Relit toute la mémoire de la caisse après un envoi, pas seulement les blocs écrits</translation>
    </message>
    <message>
        <source>Safe send</source>
        <translation>Envoi sécurisé</translation>
    </message>
    <message>
        <source>No time read</source>
        <translation>Heure non lue</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Régler</translation>
    </message>
    <message>
        <source>Data and time for Kx400</source>
        <translation>Date et heure du Kx400</translation>
    </message>
    <message>
        <source>Comunication port not init.</source>
        <translation>Port de communication non initialisé.</translation>
    </message>
    <message>
        <source>Comunication selected port</source>
        <translation>Port de communication choisi</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>Nationalité</translation>
    </message>
    <message>
        <source>Active Thread...</source>
        <translation>Processus actif...</translation>
    </message>
    <message>
        <source>Bank transfert</source>
        <translation>Transfert de bloc</translation>
    </message>
    <message>
        <source>Thread data flus</source>
        <translation>Flux de données du processus</translation>
    </message>
    <message>
        <source>Load Nvr from Kx400</source>
        <translation>Chargement NVR du Kx400</translation>
    </message>
    <message>
        <source>Send Nvr to Kx400</source>
        <translation>Envoi NVR au Kx400</translation>
    </message>
    <message>
        <source>Kx400 upgrade firmware</source>
        <translation>Mise à jour du firmware du Kx400</translation>
    </message>
    <message>
        <source>No active thread...</source>
        <translation>Aucun processus actif...</translation>
    </message>
    <message>
        <source>Show the register console</source>
        <translation>Afficher la console de la caisse</translation>
    </message>
    <message>
        <source>Fold the register console away</source>
        <translation>Masquer la console de la caisse</translation>
    </message>
</context>
<context>
    <name>TillmateViewGrid</name>
    <message>
        <source>Form</source>
        <translation>Fiche</translation>
    </message>
    <message>
        <source>One record at a time on the pages</source>
        <translation>Une fiche à la fois dans les pages</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>The record tables as grids (Ctrl+G)</source>
        <translation>Les tables de fiches en grilles (Ctrl+G)</translation>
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
        <translation>Impossible de synchroniser le signal CTS. Éteignez le Kx400 et réessayez.</translation>
    </message>
    <message>
        <source>Data and time are succesfully initialized.</source>
        <translation>Date et heure réglées avec succès.</translation>
    </message>
    <message>
        <source>Set Data/Time</source>
        <translation>Régler date/heure</translation>
    </message>
    <message>
        <source>General error on CTS data signal. Data transfert process aborted.</source>
        <translation>Erreur générale sur le signal CTS. Transfert de données annulé.</translation>
    </message>
    <message>
        <source>It is impossible to comunicate with the Kx400 device from this document nationality version.\The document nationality version and the Kx400 nationality version must be equal.</source>
        <translation>Impossible de communiquer avec le Kx400 depuis la version nationale de ce document.\La version nationale du document et celle du Kx400 doivent être identiques.</translation>
    </message>
    <message>
        <source>Error on GSI detection phase.
The device value returned %d is different from configuration file value %d.</source>
        <translation>Erreur lors de la détection GSI.
La valeur %d renvoyée par l&apos;appareil diffère de la valeur %d du fichier de configuration.</translation>
    </message>
    <message>
        <source>Load data from Kx400</source>
        <translation>Chargement des données du Kx400</translation>
    </message>
    <message>
        <source>Load NVRam operation is will to begin. Do you want to continue?</source>
        <translation>Le chargement de la NVRam va commencer. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Error on read the number of total addres into Kx400.</source>
        <translation>Erreur de lecture du nombre total d&apos;adresses du Kx400.</translation>
    </message>
    <message>
        <source>Command for load address from Kx400 aborted!</source>
        <translation>Commande de chargement des adresses du Kx400 annulée !</translation>
    </message>
    <message>
        <source>It is not possible to allocate the necessary Pc ram memory space for load data from Kx400.</source>
        <translation>Impossible d&apos;allouer sur le PC la mémoire nécessaire au chargement des données du Kx400.</translation>
    </message>
    <message>
        <source>Memory allocated too many small for data read from KX400.
Operation aborted.</source>
        <translation>Mémoire allouée trop petite pour les données lues du Kx400.
Opération annulée.</translation>
    </message>
    <message>
        <source>Data line not ready. CTS status error.</source>
        <translation>Ligne de données pas prête. Erreur d&apos;état CTS.</translation>
    </message>
    <message>
        <source>Checksum error. Operation abort!</source>
        <translation>Erreur de somme de contrôle. Opération annulée !</translation>
    </message>
    <message>
        <source>Stop load data process</source>
        <translation>Arrêter le chargement des données</translation>
    </message>
    <message>
        <source>Do you want to break the load data process from Kx400?</source>
        <translation>Voulez-vous interrompre le chargement des données du Kx400 ?</translation>
    </message>
    <message>
        <source>An error was occurred during the load data process.
The operation aborted.</source>
        <translation>Une erreur s&apos;est produite pendant le chargement des données.
L&apos;opération a été annulée.</translation>
    </message>
    <message>
        <source>Load data from Kx400 succesfully completed.</source>
        <translation>Chargement des données du Kx400 terminé avec succès.</translation>
    </message>
    <message>
        <source>The data read from the Kx400 do not make a valid document (its address index does not suit them). The document was not changed.</source>
        <translation>Les données lues du Kx400 ne forment pas un document valable (son index d&apos;adresses ne correspond pas). Le document n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>Send data to Kx400</source>
        <translation>Envoi des données au Kx400</translation>
    </message>
    <message>
        <source>Send NVram operation is will to begin.
This operation will move the data present into document inside to your Kx400 device.
Every data present into Kx400 will be replaced with the data document.
Do you want to continue?</source>
        <translation>L&apos;envoi de la NVram va commencer.
Cette opération transfère les données du document dans votre Kx400.
Toutes les données du Kx400 seront remplacées par celles du document.
Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Error on setting the baud rate at 38400 bps, the process abort!
Tray again. Disable the autoset baud rate detection.</source>
        <translation>Erreur lors du passage à 38400 bps, opération annulée !
Réessayez en désactivant le réglage automatique de la vitesse.</translation>
    </message>
    <message>
        <source>Stop send data process</source>
        <translation>Arrêter l&apos;envoi des données</translation>
    </message>
    <message>
        <source>You can break the send data process from Kx400. If You break this operation remember that You must complete the send data process before to use the Kx400. If the send data process is non complete and Yuo use your device, it is possible that: every Kx400 data can be loss.
 Do you want to break the send data process from Kx400?</source>
        <translation>Vous pouvez interrompre l&apos;envoi des données au Kx400. Dans ce cas, pensez à terminer un envoi avant d&apos;utiliser le Kx400. Si l&apos;envoi n&apos;est pas terminé et que vous utilisez l&apos;appareil, toutes les données du Kx400 peuvent être perdues.
 Voulez-vous interrompre l&apos;envoi des données au Kx400 ?</translation>
    </message>
    <message>
        <source>Error on comunication port. This device not return at 9600 baud.
Operation abort!</source>
        <translation>Erreur sur le port de communication. L&apos;appareil ne revient pas à 9600 bauds.
Opération annulée !</translation>
    </message>
    <message>
        <source>An error was occurred during the send data process.
The operation aborted.</source>
        <translation>Une erreur s&apos;est produite pendant l&apos;envoi des données.
L&apos;opération a été annulée.</translation>
    </message>
    <message>
        <source>Send data from Kx400 succesfully completed.</source>
        <translation>Envoi des données au Kx400 terminé avec succès.</translation>
    </message>
    <message>
        <source>Kx400 Baud rate is: %d, but  Comunication Pc port baud rate is: %d! Comunication process aborted</source>
        <translation>La vitesse du Kx400 est %d, mais celle du port du PC est %d ! Communication annulée</translation>
    </message>
    <message>
        <source>The your Kx400 firmware is very old.
Plese upgrade your device with a new firmware version.</source>
        <translation>Le firmware de votre Kx400 est très ancien.
Mettez à jour votre appareil avec une nouvelle version du firmware.</translation>
    </message>
    <message>
        <source>The Kx400 firmware is too many new for this program release.
This program could not be enabled to menage right the Kx400 data.
Do you want to continue anyhow?</source>
        <translation>Le firmware du Kx400 est trop récent pour cette version du programme.
Le programme risque de mal gérer les données du Kx400.
Voulez-vous continuer quand même ?</translation>
    </message>
    <message>
        <source>The Kx400 data are not manage by this software version.
This firmware version is not manage by this program version.
Thi operation is not possible!</source>
        <translation>Cette version du logiciel ne gère pas les données du Kx400.
Cette version du programme ne gère pas cette version du firmware.
Opération impossible !</translation>
    </message>
    <message>
        <source>The release value get from the (%s) printer are not valid.
Veryfy if there are the general comunications problems.</source>
        <translation>La version lue de l&apos;imprimante (%s) n&apos;est pas valable.
Vérifiez s&apos;il y a des problèmes de communication.</translation>
    </message>
    <message>
        <source>Thr document data is not compatible with the Kx400 firmware release.
The operation aborted!</source>
        <translation>Les données du document ne sont pas compatibles avec la version du firmware du Kx400.
Opération annulée !</translation>
    </message>
    <message>
        <source>Upgrade Kx400</source>
        <translation>Mettre à jour le Kx400</translation>
    </message>
    <message>
        <source>The upgrade process is stopped by user.</source>
        <translation>La mise à jour a été arrêtée par l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>The release value: %s returned by the device is not a valid format value. The device is bad or You have a problem on the serial comunication port.</source>
        <translation>La version %s renvoyée par l&apos;appareil n&apos;a pas un format valable. L&apos;appareil est défectueux ou le port série pose problème.</translation>
    </message>
    <message>
        <source>You are still to upgrade your device witch an old firmware version (%s). The current release version of firmware is: %s. Do you want to continue this operation?</source>
        <translation>Vous allez mettre à jour l&apos;appareil avec une ancienne version du firmware (%s). La version actuelle du firmware est : %s. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>The upgrade operation will reset every data into non volatile ram. Before the upgrade operation print out the differrend invoice (if this option is enable).
 Also print out the day report.
If it is necessary get a backup of data into your device.</source>
        <translation>La mise à jour efface toutes les données de la mémoire non volatile. Avant la mise à jour, imprimez les factures différées (si l&apos;option est active).
 Imprimez aussi le rapport du jour.
Si nécessaire, sauvegardez les données de l&apos;appareil.</translation>
    </message>
    <message>
        <source>File: %s for upgrade operation not open. Verify if this file is in use by another process.</source>
        <translation>Fichier de mise à jour %s non ouvert. Vérifiez qu&apos;il n&apos;est pas utilisé par un autre processus.</translation>
    </message>
    <message>
        <source>Is not possible to load the %d esim upgrade bank flash into Pc memory. Dinamic allocation process failed.</source>
        <translation>Impossible de charger dans la mémoire du PC le banc flash %d de la mise à jour. Échec de l&apos;allocation dynamique.</translation>
    </message>
    <message>
        <source>Not all file: %s for upgrade firmware is load into Pc ram. Operation aborted!</source>
        <translation>Le fichier de mise à jour %s n&apos;a pas été entièrement chargé dans la mémoire du PC. Opération annulée !</translation>
    </message>
    <message>
        <source>Not all file %s is load on Pc Ram. Load %d byte instead %d.</source>
        <translation>Le fichier %s n&apos;a pas été entièrement chargé dans la mémoire du PC. %d octets chargés au lieu de %d.</translation>
    </message>
    <message>
        <source>Decoded operation failed. Operation aborted!</source>
        <translation>Échec du décodage. Opération annulée !</translation>
    </message>
    <message>
        <source>You have ended the upgrade operation. Remember that: reset your KX400 (tour-off and tour-on the device).</source>
        <translation>La mise à jour est terminée. Pensez à redémarrer le Kx400 (éteindre et rallumer l&apos;appareil).</translation>
    </message>
    <message>
        <source>Error checksum. Operation aborted!</source>
        <translation>Erreur de somme de contrôle. Opération annulée !</translation>
    </message>
    <message>
        <source>Bank not delet or not programmed. Operation Aborted!</source>
        <translation>Banc non effacé ou non programmé. Opération annulée !</translation>
    </message>
    <message>
        <source>Default case. Generic comunication problem. Operation aborted!</source>
        <translation>Cas imprévu. Problème général de communication. Opération annulée !</translation>
    </message>
    <message>
        <source>Upgrade operation succesfully completed.</source>
        <translation>Mise à jour terminée avec succès.</translation>
    </message>
    <message>
        <source>Upgrade operation not succesfully completed.</source>
        <translation>La mise à jour n&apos;a pas abouti.</translation>
    </message>
    <message>
        <source>The %d bank flash was programmed but the Kx400 does not answer any more.
Reset your KX400 (tour-off and tour-on the device) and upgrade it again.</source>
        <translation>Le banc flash %d a été programmé mais le Kx400 ne répond plus.
Redémarrez le Kx400 (éteindre et rallumer l&apos;appareil) et recommencez la mise à jour.</translation>
    </message>
    <message>
        <source>The transfer was not completed.</source>
        <translation>Le transfert n&apos;a pas abouti.</translation>
    </message>
    <message>
        <source>Nothing was loaded and the document was not changed. Connect the Kx400 again and load again.</source>
        <translation>Rien n&apos;a été chargé et le document n&apos;a pas été modifié. Reconnectez le Kx400 et recommencez le chargement.</translation>
    </message>
    <message>
        <source>The register&apos;s memory may be partly written; send again.</source>
        <translation>La mémoire de la caisse est peut-être écrite en partie ; recommencez l&apos;envoi.</translation>
    </message>
    <message>
        <source>The register&apos;s firmware may be partly written: reset your KX400 (tour-off and tour-on the device) and upgrade it again.</source>
        <translation>Le firmware de la caisse est peut-être écrit en partie : redémarrez le Kx400 (éteindre et rallumer l&apos;appareil) et recommencez la mise à jour.</translation>
    </message>
    <message>
        <source>The register&apos;s clock was not read or set.</source>
        <translation>L&apos;horloge de la caisse n&apos;a été ni lue ni réglée.</translation>
    </message>
    <message>
        <source>The Kx400 clock reads %s after it was set to %s.
The clock was not set.</source>
        <translation>L&apos;horloge du Kx400 indique %s après avoir été réglée à %s.
L&apos;horloge n&apos;a pas été réglée.</translation>
    </message>
    <message>
        <source>The Kx400 clock now reads %s.</source>
        <translation>L&apos;horloge du Kx400 indique maintenant %s.</translation>
    </message>
    <message>
        <source>about %ld seconds at %lu baud</source>
        <translation>environ %ld secondes à %lu bauds</translation>
    </message>
    <message>
        <source>about %ld minute at %lu baud</source>
        <translation>environ %ld minute à %lu bauds</translation>
    </message>
    <message>
        <source>about %ld minutes at %lu baud</source>
        <translation>environ %ld minutes à %lu bauds</translation>
    </message>
    <message>
        <source>Expected duration: %s.</source>
        <translation>Durée prévue : %s.</translation>
    </message>
    <message>
        <source>Expected duration: %s (%s).</source>
        <translation>Durée prévue : %s (%s).</translation>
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
        <translation>Usage : tillmate [OPTIONS] [FICHIER.kxn]
Programme la caisse enregistreuse fiscale Kx400 par un port série : charge sa mémoire dans
un document, la modifie table par table, la renvoie, règle l&apos;horloge et met à jour le
firmware.

Options :
  FICHIER.kxn                 ouvre ce document au démarrage
  -p, --print FICHIER.kxn     imprime le document sur l&apos;imprimante courante et quitte
  --install-settings DOSSIER  écrit les réglages de l&apos;installation dans DOSSIER et quitte
  --help-file NOM             avec --install-settings : le fichier d&apos;aide dans DOSSIER
                              (par défaut Tillmate.html)
  --set-dump-password         lit sur l&apos;entrée standard un nouveau mot de passe pour le
                              vidage de la NVRAM et quitte
  --version                   affiche la version et quitte
  -h, --help                  affiche cette aide et quitte

Le premier démarrage d&apos;un Tillmate installé écrit les réglages de l&apos;installation où il se
trouve. Journaux, fichiers de débogage et vidages vont dans ~/.local/share/Tillmate quand
le dossier d&apos;installation est en lecture seule. Les options de Qt (-platform, -style, ...)
sont aussi acceptées.
</translation>
    </message>
</context>
</TS>
