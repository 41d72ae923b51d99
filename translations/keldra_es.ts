<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CAppAboutDlg</name>
    <message>
        <source>About Keldra</source>
        <translation>Acerca de Keldra</translation>
    </message>
    <message>
        <source>Your cards and passwords,
kept in one sealed wallet.</source>
        <translation>Sus tarjetas y contraseñas,
guardadas en una cartera sellada.</translation>
    </message>
    <message>
        <source>Opens in the browser</source>
        <translation>Se abre en el navegador</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CCardCopyCommands</name>
    <message>
        <source>Nothing to copy: no card is selected</source>
        <translation>Nada que copiar: no hay ninguna tarjeta seleccionada</translation>
    </message>
    <message>
        <source>Nothing to copy: &quot;%1&quot; has no password or PIN</source>
        <translation>Nada que copiar: «%1» no tiene contraseña ni PIN</translation>
    </message>
    <message>
        <source>Nothing to copy: &quot;%1&quot; has no user name or number</source>
        <translation>Nada que copiar: «%1» no tiene nombre de usuario ni número</translation>
    </message>
    <message>
        <source>Nothing to open: no card is selected</source>
        <translation>Nada que abrir: no hay ninguna tarjeta seleccionada</translation>
    </message>
    <message>
        <source>Nothing to open: &quot;%1&quot; has no web or mail address</source>
        <translation>Nada que abrir: «%1» no tiene dirección web ni de correo</translation>
    </message>
    <message>
        <source>Nothing to copy: &quot;%1&quot; has no one-time code</source>
        <translation>Nada que copiar: «%1» no tiene código de un solo uso</translation>
    </message>
    <message>
        <source>One-time code</source>
        <translation>Código de un solo uso</translation>
    </message>
</context>
<context>
    <name>CCardFreeFormShow</name>
    <message>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
</context>
<context>
    <name>CCardKindPage</name>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
</context>
<context>
    <name>CCardMedia</name>
    <message>
        <source>Top left</source>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Arriba a la derecha</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Abajo a la derecha</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Mosaico</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Vincular</translation>
    </message>
    <message>
        <source>Unlink </source>
        <translation>Desvincular </translation>
    </message>
    <message>
        <source>Unlink picture</source>
        <translation>Desvincular imagen</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Play On Open</source>
        <translation>Reproducir al abrir</translation>
    </message>
    <message>
        <source>Unlink sound</source>
        <translation>Desvincular sonido</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Change picture</source>
        <translation>Cambiar imagen</translation>
    </message>
    <message>
        <source>Link picture</source>
        <translation>Vincular imagen</translation>
    </message>
    <message>
        <source>Change sound</source>
        <translation>Cambiar sonido</translation>
    </message>
    <message>
        <source>Link sound</source>
        <translation>Vincular sonido</translation>
    </message>
</context>
<context>
    <name>CCardProperties</name>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Card Color</source>
        <translation>Color de la tarjeta</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>Show Icon</source>
        <translation>Mostrar icono</translation>
    </message>
    <message>
        <source>Hiddens</source>
        <translation>Campos ocultos</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
</context>
<context>
    <name>CCardSheet</name>
    <message>
        <source>Card pages</source>
        <translation>Páginas de la tarjeta</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Set up one-time code...</source>
        <translation>Configurar código de un solo uso...</translation>
    </message>
    <message>
        <source>Set up one-time code</source>
        <translation>Configurar código de un solo uso</translation>
    </message>
</context>
<context>
    <name>CCardView</name>
    <message>
        <source>Card</source>
        <translation>Tarjeta</translation>
    </message>
</context>
<context>
    <name>CCreateCategoryDlg</name>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Cifrar</translation>
    </message>
    <message>
        <source>Change default card icon</source>
        <translation>Cambiar el icono predeterminado de las tarjetas</translation>
    </message>
    <message>
        <source>Change category icon</source>
        <translation>Cambiar el icono de la categoría</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Default Card:</source>
        <translation>Tarjeta predeterminada:</translation>
    </message>
    <message>
        <source>Category Icon:</source>
        <translation>Icono de la categoría:</translation>
    </message>
</context>
<context>
    <name>CEnterPasswordDlg</name>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <translation>Introduzca la contraseña:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Confirme la contraseña:</translation>
    </message>
    <message>
        <source>Old password:</source>
        <translation>Contraseña anterior:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Contraseña nueva:</translation>
    </message>
    <message>
        <source>For the wallet “%1”
in %2</source>
        <translation>Para la cartera «%1»
en %2</translation>
    </message>
</context>
<context>
    <name>CFloatEdit</name>
    <message>
        <source>The number must be smaller than %f</source>
        <translation>El número debe ser menor que %f</translation>
    </message>
    <message>
        <source>The number must be greater than %f</source>
        <translation>El número debe ser mayor que %f</translation>
    </message>
</context>
<context>
    <name>CGeneratorOptions</name>
    <message>
        <source>&amp;Digits (0-9)</source>
        <translation>&amp;Dígitos (0-9)</translation>
    </message>
    <message>
        <source>Lo&amp;wer-case letters (a-z)</source>
        <translation>Letras &amp;minúsculas (a-z)</translation>
    </message>
    <message>
        <source>&amp;Upper-case letters (A-Z)</source>
        <translation>Letras ma&amp;yúsculas (A-Z)</translation>
    </message>
    <message>
        <source>&amp;Symbols (!#%...)</source>
        <translation>&amp;Símbolos (!#%...)</translation>
    </message>
    <message>
        <source>PIN generator options</source>
        <translation>Opciones del generador de PIN</translation>
    </message>
    <message>
        <source>Password generator options</source>
        <translation>Opciones del generador de contraseñas</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Contraseña</translation>
    </message>
    <message>
        <source>Pass&amp;phrase</source>
        <translation>&amp;Frase de contraseña</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>&amp;Longitud:</translation>
    </message>
    <message>
        <source>Leave out &amp;look-alikes (0 O o I l 1 |)</source>
        <translation>Omitir caracteres &amp;parecidos (0 O o I l 1 |)</translation>
    </message>
    <message>
        <source>&amp;Words:</source>
        <translation>Pala&amp;bras:</translation>
    </message>
</context>
<context>
    <name>CHealthReportDlg</name>
    <message numerus="yes">
        <source>%n cards checked: %1.</source>
        <translation>
            <numerusform>%n tarjeta comprobada: %1.</numerusform>
            <numerusform>%n tarjetas comprobadas: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n findings</source>
        <translation>
            <numerusform>%n hallazgo</numerusform>
            <numerusform>%n hallazgos</numerusform>
        </translation>
    </message>
    <message>
        <source>Breaches were not looked up: choose a breach list or turn on the online lookup.</source>
        <translation>No se buscaron filtraciones: elija una lista de filtraciones o active la consulta en línea.</translation>
    </message>
    <message>
        <source>Breaches were looked up online at %1.</source>
        <translation>Filtraciones consultadas en línea en %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n cards of locked categories were not checked (they open with the wallet&apos;s password).</source>
        <translation>
            <numerusform>%n tarjeta de una categoría bloqueada no se comprobó (se abre con la contraseña de la cartera).</numerusform>
            <numerusform>%n tarjetas de categorías bloqueadas no se comprobaron (se abren con la contraseña de la cartera).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Keldra Help</source>
        <translation>Ayuda de Keldra</translation>
    </message>
    <message>
        <source>Search the help</source>
        <translation>Buscar en la ayuda</translation>
    </message>
    <message numerus="yes">
        <source>%n places</source>
        <translation>
            <numerusform>%n lugar</numerusform>
            <numerusform>%n lugares</numerusform>
        </translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Temas de ayuda</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
    <message>
        <source>Open in the &amp;Desktop&apos;s Viewer</source>
        <translation>Abrir en el &amp;visor del escritorio</translation>
    </message>
    <message>
        <source>%1(1) manual page</source>
        <translation>página de manual %1(1)</translation>
    </message>
    <message>
        <source>The help files are not installed (looked in %1).</source>
        <translation>Los archivos de ayuda no están instalados (se buscaron en %1).</translation>
    </message>
    <message>
        <source>No help found</source>
        <translation>No se encontró ayuda</translation>
    </message>
    <message>
        <source>1 place</source>
        <translation>1 lugar</translation>
    </message>
</context>
<context>
    <name>CImportSummaryDlg</name>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CInputLimit</name>
    <message>
        <source>This field takes at most 1 character: the rest was left out.</source>
        <translation>Este campo admite como máximo 1 carácter: el resto se descartó.</translation>
    </message>
    <message numerus="yes">
        <source>This field takes at most %n characters: the rest was left out.</source>
        <translation>
            <numerusform>Este campo admite como máximo %n carácter: el resto se descartó.</numerusform>
            <numerusform>Este campo admite como máximo %n caracteres: el resto se descartó.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters, more than the %1 the Windows program&apos;s editor takes: kept whole.</source>
        <translation>
            <numerusform>%n carácter, más de los %1 que admite el editor del programa de Windows: se conserva entero.</numerusform>
            <numerusform>%n caracteres, más de los %1 que admite el editor del programa de Windows: se conservan enteros.</numerusform>
        </translation>
    </message>
    <message>
        <source>Only digits go here.</source>
        <translation>Aquí solo se admiten dígitos.</translation>
    </message>
</context>
<context>
    <name>CLastOpenedFileDoesnotExistPrompt</name>
    <message>
        <source>Open Existing</source>
        <translation>Abrir existente</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Crear nueva</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Tarjetas</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Edit parent ca&amp;tegory</source>
        <translation>Editar cate&amp;goría superior</translation>
    </message>
    <message>
        <source>Edit ca&amp;tegory</source>
        <translation>Editar cate&amp;goría</translation>
    </message>
</context>
<context>
    <name>COptionsDlg</name>
    <message>
        <source>Incorrect attempts</source>
        <translation>Intentos incorrectos</translation>
    </message>
    <message>
        <source>Lock for minutes</source>
        <translation>Minutos de bloqueo</translation>
    </message>
    <message>
        <source>Minutes of inactivity</source>
        <translation>Minutos de inactividad</translation>
    </message>
    <message>
        <source>Prompt for password on open</source>
        <translation>Pedir la contraseña al abrir</translation>
    </message>
    <message>
        <source>After </source>
        <translation>Tras </translation>
    </message>
    <message>
        <source>Lock Wallet </source>
        <translation>Bloquear la cartera </translation>
    </message>
    <message>
        <source>Close Wallet</source>
        <translation>Cerrar la cartera</translation>
    </message>
    <message>
        <source>Lock for</source>
        <translation>Bloquear durante</translation>
    </message>
    <message>
        <source>minutes inactivity</source>
        <translation>minutos de inactividad</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>incorrect attempts</source>
        <translation>intentos incorrectos</translation>
    </message>
    <message>
        <source>&amp;Language (from the next start):</source>
        <translation>&amp;Idioma (desde el próximo inicio):</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
</context>
<context>
    <name>COtpCodeBar</name>
    <message>
        <source>One-time code</source>
        <translation>Código de un solo uso</translation>
    </message>
    <message>
        <source>%1, %2 seconds left</source>
        <translation>%1, quedan %2 segundos</translation>
    </message>
</context>
<context>
    <name>COtpSetupDlg</name>
    <message>
        <source>Set Up One-Time Code</source>
        <translation>Configurar código de un solo uso</translation>
    </message>
    <message>
        <source>Paste the code&apos;s otpauth:// URI or its base32 secret, or read the QR code from a picture of it.</source>
        <translation>Pegue la URI otpauth:// del código o su secreto base32, o lea el código QR de una imagen.</translation>
    </message>
    <message>
        <source>Key URI or secret:</source>
        <translation>URI de la clave o secreto:</translation>
    </message>
    <message>
        <source>Read QR Code from Picture...</source>
        <translation>Leer código QR de una imagen...</translation>
    </message>
    <message>
        <source>Show as QR code, to scan with a phone</source>
        <translation>Mostrar como código QR, para escanearlo con el teléfono</translation>
    </message>
    <message>
        <source>Remove Code</source>
        <translation>Quitar código</translation>
    </message>
    <message>
        <source>The picture shows no QR code that can be read.</source>
        <translation>La imagen no muestra ningún código QR legible.</translation>
    </message>
    <message>
        <source>The file is not a picture that can be read.</source>
        <translation>El archivo no es una imagen legible.</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif);;All files (*)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.bmp *.gif);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>A time-based code of %1 digits every %2 seconds (%3)</source>
        <translation>Un código temporal de %1 dígitos cada %2 segundos (%3)</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%1 para %2</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>Código QR</translation>
    </message>
</context>
<context>
    <name>CQtAppDialogs</name>
    <message>
        <source>Keldra (*.wal);;All Files (*)</source>
        <translation>Keldra (*.wal);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Keldra files (*.wal)</source>
        <translation>Archivos de Keldra (*.wal)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Folder of the new wallet</source>
        <translation>Carpeta de la nueva cartera</translation>
    </message>
</context>
<context>
    <name>CQuickSearch</name>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>CQuickSearchField</name>
    <message>
        <source>Clear the search</source>
        <translation>Borrar la búsqueda</translation>
    </message>
</context>
<context>
    <name>CQuickSearchView</name>
    <message>
        <source>Search results</source>
        <translation>Resultados de la búsqueda</translation>
    </message>
</context>
<context>
    <name>CSecretFieldRow</name>
    <message>
        <source>Generate</source>
        <translation>Generar</translation>
    </message>
    <message>
        <source>Generator options for the PIN</source>
        <translation>Opciones del generador para el PIN</translation>
    </message>
    <message>
        <source>Generator options for the password</source>
        <translation>Opciones del generador para la contraseña</translation>
    </message>
    <message numerus="yes">
        <source>Strength: %n bits</source>
        <translation>
            <numerusform>Robustez: %n bit</numerusform>
            <numerusform>Robustez: %n bits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No passphrase of %n words fits in %1 characters</source>
        <translation>
            <numerusform>Ninguna frase de contraseña de %n palabra cabe en %1 caracteres</numerusform>
            <numerusform>Ninguna frase de contraseña de %n palabras cabe en %1 caracteres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fill the field with a random passphrase of %n words</source>
        <translation>
            <numerusform>Rellenar el campo con una frase de contraseña aleatoria de %n palabra</numerusform>
            <numerusform>Rellenar el campo con una frase de contraseña aleatoria de %n palabras</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fill the field with a random PIN of %n characters</source>
        <translation>
            <numerusform>Rellenar el campo con un PIN aleatorio de %n dígito</numerusform>
            <numerusform>Rellenar el campo con un PIN aleatorio de %n dígitos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fill the field with a random password of %n characters</source>
        <translation>
            <numerusform>Rellenar el campo con una contraseña aleatoria de %n carácter</numerusform>
            <numerusform>Rellenar el campo con una contraseña aleatoria de %n caracteres</numerusform>
        </translation>
    </message>
    <message>
        <source>Hide the PIN</source>
        <translation>Ocultar el PIN</translation>
    </message>
    <message>
        <source>Hide the password</source>
        <translation>Ocultar la contraseña</translation>
    </message>
    <message>
        <source>Show the PIN</source>
        <translation>Mostrar el PIN</translation>
    </message>
    <message>
        <source>Show the password</source>
        <translation>Mostrar la contraseña</translation>
    </message>
</context>
<context>
    <name>CSelectCardDlg</name>
    <message>
        <source>Card types</source>
        <translation>Tipos de tarjeta</translation>
    </message>
</context>
<context>
    <name>CSelectIconDlg</name>
    <message>
        <source>Select Icon</source>
        <translation>Elegir icono</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Iconos</translation>
    </message>
</context>
<context>
    <name>CShowCardDialog</name>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
</context>
<context>
    <name>CWelcomePage</name>
    <message>
        <source>Welcome to Keldra</source>
        <translation>Bienvenido a Keldra</translation>
    </message>
    <message>
        <source>Keldra keeps your passwords, bank and credit cards, identity papers and notes in a wallet: one file, encrypted with a password only you know. How would you like to start?</source>
        <translation>Keldra guarda sus contraseñas, tarjetas bancarias y de crédito, documentos de identidad y notas en una cartera: un solo archivo, cifrado con una contraseña que solo usted conoce. ¿Cómo desea empezar?</translation>
    </message>
    <message>
        <source>My Wallet</source>
        <translation>Mi cartera</translation>
    </message>
    <message>
        <source>Create a new wallet</source>
        <translation>Crear una cartera nueva</translation>
    </message>
    <message>
        <source>An empty wallet in your documents folder, encrypted with a password you choose.</source>
        <translation>Una cartera vacía en su carpeta de documentos, cifrada con la contraseña que usted elija.</translation>
    </message>
    <message>
        <source>Open an existing wallet</source>
        <translation>Abrir una cartera existente</translation>
    </message>
    <message>
        <source>A wallet file (.wal) you already have, also one the Windows program made.</source>
        <translation>Un archivo de cartera (.wal) que ya tenga, también uno creado por el programa de Windows.</translation>
    </message>
    <message>
        <source>Import from another password manager</source>
        <translation>Importar de otro gestor de contraseñas</translation>
    </message>
    <message>
        <source>An export of KeePass or KeePassXC, Bitwarden, Chrome or Firefox, into a new wallet.</source>
        <translation>Una exportación de KeePass o KeePassXC, Bitwarden, Chrome o Firefox, en una cartera nueva.</translation>
    </message>
    <message>
        <source>A new wallet</source>
        <translation>Una cartera nueva</translation>
    </message>
    <message>
        <source>A new wallet with what you import</source>
        <translation>Una cartera nueva con lo que importe</translation>
    </message>
    <message>
        <source>The whole wallet is encrypted with this password. Keep it safe: without it nobody can open the wallet, not even you.</source>
        <translation>Toda la cartera se cifra con esta contraseña. Guárdela bien: sin ella nadie puede abrir la cartera, ni siquiera usted.</translation>
    </message>
    <message>
        <source>The wallet needs a name.</source>
        <translation>La cartera necesita un nombre.</translation>
    </message>
    <message>
        <source>A wallet&apos;s name cannot hold &quot;/&quot;.</source>
        <translation>El nombre de una cartera no puede contener «/».</translation>
    </message>
    <message>
        <source>Type the wallet&apos;s password twice.</source>
        <translation>Escriba dos veces la contraseña de la cartera.</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>Las dos contraseñas no coinciden.</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>débil</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>aceptable</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>robusta</translation>
    </message>
    <message>
        <source>Other folder...</source>
        <translation>Otra carpeta...</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Create wallet</source>
        <translation>Crear cartera</translation>
    </message>
    <message>
        <source>Wallet &amp;name:</source>
        <translation>&amp;Nombre de la cartera:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
    <message>
        <source>&amp;Confirm password:</source>
        <translation>C&amp;onfirmar contraseña:</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Robustez:</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Robustez</translation>
    </message>
    <message>
        <source>Import: %1</source>
        <translation>Importar: %1</translation>
    </message>
    <message>
        <source>Create wallet and import</source>
        <translation>Crear cartera e importar</translation>
    </message>
    <message>
        <source>%1 bits, %2</source>
        <translation>%1 bits, %2</translation>
    </message>
</context>
<context>
    <name>CardDisplay</name>
    <message>
        <source>Call this number if card is lost:</source>
        <translation>Teléfono en caso de pérdida:</translation>
    </message>
    <message>
        <source>Expires : </source>
        <translation>Caduca : </translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message>
        <source>Hide Password</source>
        <translation>Ocultar contraseña</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source> Account</source>
        <translation> Cuenta</translation>
    </message>
    <message>
        <source>Sort Code : </source>
        <translation>Cód. oficina : </translation>
    </message>
    <message>
        <source>SWIFT : </source>
        <translation>SWIFT : </translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <source>Access Number : </source>
        <translation>N.º de acceso : </translation>
    </message>
    <message>
        <source>Card Number : </source>
        <translation>N.º de tarjeta : </translation>
    </message>
    <message>
        <source>Call if card is lost: </source>
        <translation>Si la pierde, llame: </translation>
    </message>
    <message>
        <source>Licence Number : </source>
        <translation>Matrícula : </translation>
    </message>
    <message>
        <source>Expires On  : </source>
        <translation>Caduca el  : </translation>
    </message>
    <message>
        <source>Vehicle Number : </source>
        <translation>N.º de bastidor : </translation>
    </message>
    <message>
        <source>Cylinders : </source>
        <translation>Cilindros : </translation>
    </message>
    <message>
        <source>Insurance Company : </source>
        <translation>Aseguradora : </translation>
    </message>
    <message>
        <source>Policy Number : </source>
        <translation>N.º de póliza : </translation>
    </message>
    <message>
        <source>Insurance Phone : </source>
        <translation>Tel. aseguradora : </translation>
    </message>
    <message>
        <source>Insurance Expired On: </source>
        <translation>Seguro caduca: </translation>
    </message>
    <message>
        <source>Suit : </source>
        <translation>Traje : </translation>
    </message>
    <message>
        <source>Waist : </source>
        <translation>Cintura : </translation>
    </message>
    <message>
        <source>Inseam : </source>
        <translation>Entrepierna : </translation>
    </message>
    <message>
        <source>Shoe : </source>
        <translation>Calzado : </translation>
    </message>
    <message>
        <source>Pants : </source>
        <translation>Pantalón : </translation>
    </message>
    <message>
        <source>Shirt : </source>
        <translation>Camisa : </translation>
    </message>
    <message>
        <source>Skirt : </source>
        <translation>Falda : </translation>
    </message>
    <message>
        <source>Neck : </source>
        <translation>Cuello : </translation>
    </message>
    <message>
        <source>Glove : </source>
        <translation>Guantes : </translation>
    </message>
    <message>
        <source>Work Phone : </source>
        <translation>Trabajo : </translation>
    </message>
    <message>
        <source>Home Phone : </source>
        <translation>Casa : </translation>
    </message>
    <message>
        <source>Fax : </source>
        <translation>Fax : </translation>
    </message>
    <message>
        <source>Lock : </source>
        <translation>Candado : </translation>
    </message>
    <message>
        <source>Location : </source>
        <translation>Ubicación : </translation>
    </message>
    <message>
        <source>License Number : </source>
        <translation>N.º de permiso : </translation>
    </message>
    <message>
        <source>State/City/Location: </source>
        <translation>Provincia/Ciudad/Lugar: </translation>
    </message>
    <message>
        <source>Date Issued : </source>
        <translation>Expedido el : </translation>
    </message>
    <message>
        <source>Expiration Date : </source>
        <translation>Caducidad : </translation>
    </message>
    <message>
        <source>Emergency Numbers</source>
        <translation>Emergencias</translation>
    </message>
    <message>
        <source>Fire : </source>
        <translation>Bomberos : </translation>
    </message>
    <message>
        <source>Ambulance : </source>
        <translation>Ambulancia : </translation>
    </message>
    <message>
        <source>Police : </source>
        <translation>Policía : </translation>
    </message>
    <message>
        <source>Doctor : </source>
        <translation>Médico : </translation>
    </message>
    <message>
        <source>Poison : </source>
        <translation>Toxicología : </translation>
    </message>
    <message>
        <source> : </source>
        <translation> : </translation>
    </message>
    <message>
        <source>Id Number : </source>
        <translation>N.º de identificación : </translation>
    </message>
    <message>
        <source>Group : </source>
        <translation>Grupo : </translation>
    </message>
    <message>
        <source>Plan : </source>
        <translation>Plan : </translation>
    </message>
    <message>
        <source>Telephone : </source>
        <translation>Teléfono : </translation>
    </message>
    <message>
        <source>Plan Sponsor : </source>
        <translation>Entidad : </translation>
    </message>
    <message>
        <source>Type : </source>
        <translation>Tipo : </translation>
    </message>
    <message>
        <source>Expires On : </source>
        <translation>Caduca el : </translation>
    </message>
    <message>
        <source>Doctor name : </source>
        <translation>Médico : </translation>
    </message>
    <message>
        <source>Doctor phone : </source>
        <translation>Tel. médico : </translation>
    </message>
    <message>
        <source>Base Curve </source>
        <translation>Curva base </translation>
    </message>
    <message>
        <source>Diameter </source>
        <translation>Diámetro </translation>
    </message>
    <message>
        <source>Power </source>
        <translation>Pot. </translation>
    </message>
    <message>
        <source>Left </source>
        <translation>OI </translation>
    </message>
    <message>
        <source>Right </source>
        <translation>OD </translation>
    </message>
    <message>
        <source>Pupil: </source>
        <translation>Pupila: </translation>
    </message>
    <message>
        <source>IdNumber : </source>
        <translation>N.º de socio : </translation>
    </message>
    <message>
        <source>ExpiresOn : </source>
        <translation>Caduca el : </translation>
    </message>
    <message>
        <source>Type </source>
        <translation>Tipo </translation>
    </message>
    <message>
        <source>State Code </source>
        <translation>País </translation>
    </message>
    <message>
        <source>Passport No </source>
        <translation>Pasaporte </translation>
    </message>
    <message>
        <source>Surname </source>
        <translation>Apellidos </translation>
    </message>
    <message>
        <source>Given Names : </source>
        <translation>Nombre : </translation>
    </message>
    <message>
        <source>Nationality : </source>
        <translation>Nacionalidad : </translation>
    </message>
    <message>
        <source>Sex : </source>
        <translation>Sexo : </translation>
    </message>
    <message>
        <source>Date Of Birth: </source>
        <translation>Fecha de nac.: </translation>
    </message>
    <message>
        <source>Birth Place: </source>
        <translation>Lugar de nac.: </translation>
    </message>
    <message>
        <source>Date Of Issue : </source>
        <translation>Expedición : </translation>
    </message>
    <message>
        <source>Date Of Expiry : </source>
        <translation>Caducidad : </translation>
    </message>
    <message>
        <source>System : </source>
        <translation>Sistema : </translation>
    </message>
    <message>
        <source>Username : </source>
        <translation>Usuario : </translation>
    </message>
    <message>
        <source>Access Info : </source>
        <translation>Acceso : </translation>
    </message>
    <message>
        <source>Drug Name : </source>
        <translation>Medicamento : </translation>
    </message>
    <message>
        <source>Amount : </source>
        <translation>Dosis : </translation>
    </message>
    <message>
        <source>When To Take : </source>
        <translation>Cuándo tomarlo : </translation>
    </message>
    <message>
        <source>Brand : </source>
        <translation>Marca : </translation>
    </message>
    <message>
        <source>Purchase Date : </source>
        <translation>Fecha de compra : </translation>
    </message>
    <message>
        <source>Pharmacy : </source>
        <translation>Farmacia : </translation>
    </message>
    <message>
        <source>Doctors Phone : </source>
        <translation>Tel. médico : </translation>
    </message>
    <message>
        <source>Serial Number : </source>
        <translation>N.º de serie : </translation>
    </message>
    <message>
        <source>Model Number : </source>
        <translation>N.º de modelo : </translation>
    </message>
    <message>
        <source>Purchase Location : </source>
        <translation>Lugar de compra : </translation>
    </message>
    <message>
        <source>Social Security</source>
        <translation>Seguridad Social</translation>
    </message>
    <message>
        <source>Manufacturer : </source>
        <translation>Fabricante : </translation>
    </message>
    <message>
        <source>Version : </source>
        <translation>Versión : </translation>
    </message>
    <message>
        <source>Purchased Form : </source>
        <translation>Comprado en : </translation>
    </message>
    <message>
        <source>Play : </source>
        <translation>Reproducir : </translation>
    </message>
    <message>
        <source>Delete It : </source>
        <translation>Borrar : </translation>
    </message>
    <message>
        <source>Save : </source>
        <translation>Guardar : </translation>
    </message>
    <message>
        <source>Record : </source>
        <translation>Grabar : </translation>
    </message>
    <message>
        <source>Next : </source>
        <translation>Siguiente : </translation>
    </message>
    <message>
        <source>Prev : </source>
        <translation>Anterior : </translation>
    </message>
    <message>
        <source>Rewind : </source>
        <translation>Rebobinar : </translation>
    </message>
    <message>
        <source>FFwd : </source>
        <translation>Avanzar : </translation>
    </message>
    <message>
        <source>Help : </source>
        <translation>Ayuda : </translation>
    </message>
    <message>
        <source>Password : </source>
        <translation>Contraseña : </translation>
    </message>
    <message>
        <source>Voter Number : </source>
        <translation>N.º de elector : </translation>
    </message>
    <message>
        <source>Ward : </source>
        <translation>Distrito : </translation>
    </message>
    <message>
        <source>Precinct : </source>
        <translation>Sección : </translation>
    </message>
    <message>
        <source>Issue Date : </source>
        <translation>Expedición : </translation>
    </message>
    <message>
        <source>Voting Location : </source>
        <translation>Colegio electoral : </translation>
    </message>
    <message>
        <source>Congress : </source>
        <translation>Congreso : </translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Senate</source>
        <translation>Senado</translation>
    </message>
    <message>
        <source>Representative</source>
        <translation>Representante</translation>
    </message>
    <message>
        <source>Site Name : </source>
        <translation>Sitio : </translation>
    </message>
    <message>
        <source>URL : </source>
        <translation>URL : </translation>
    </message>
    <message>
        <source>Show Pin</source>
        <translation>Mostrar PIN</translation>
    </message>
    <message>
        <source>Hide Pin</source>
        <translation>Ocultar PIN</translation>
    </message>
</context>
<context>
    <name>CardEditor</name>
    <message>
        <source>Card Name:</source>
        <translation>Nombre de la tarjeta:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>Bank Name:</source>
        <translation>Banco:</translation>
    </message>
    <message>
        <source>Account Number:</source>
        <translation>Número de cuenta:</translation>
    </message>
    <message>
        <source>Account Type:</source>
        <translation>Tipo de cuenta:</translation>
    </message>
    <message>
        <source>PIN Number:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>Phone Number:</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <source>Sort Code:</source>
        <translation>Código de oficina:</translation>
    </message>
    <message>
        <source>SWIFT Code:</source>
        <translation>Código SWIFT:</translation>
    </message>
    <message>
        <source>Person Name:</source>
        <translation>Nombre de la persona:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Card Provider:</source>
        <translation>Proveedor de la tarjeta:</translation>
    </message>
    <message>
        <source>Access Number:</source>
        <translation>Número de acceso:</translation>
    </message>
    <message>
        <source>Card Number:</source>
        <translation>Número de tarjeta:</translation>
    </message>
    <message>
        <source>Number To Call If Card Is Lost:</source>
        <translation>Número al que llamar si pierde la tarjeta:</translation>
    </message>
    <message>
        <source>Make:</source>
        <translation>Marca:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Año:</translation>
    </message>
    <message>
        <source>Cylinders:</source>
        <translation>Cilindros:</translation>
    </message>
    <message>
        <source>License Number:</source>
        <translation>Matrícula:</translation>
    </message>
    <message>
        <source>Expires On:</source>
        <translation>Caduca el:</translation>
    </message>
    <message>
        <source>Vehicle Number:</source>
        <translation>Número de bastidor:</translation>
    </message>
    <message>
        <source>Insurance Company:</source>
        <translation>Aseguradora:</translation>
    </message>
    <message>
        <source>Policy Number:</source>
        <translation>Número de póliza:</translation>
    </message>
    <message>
        <source>Insurance Phone:</source>
        <translation>Teléfono de la aseguradora:</translation>
    </message>
    <message>
        <source>Insurance Expires On:</source>
        <translation>El seguro caduca el:</translation>
    </message>
    <message>
        <source>Size For:</source>
        <translation>Tallas de:</translation>
    </message>
    <message>
        <source>Suit:</source>
        <translation>Traje:</translation>
    </message>
    <message>
        <source>Waist:</source>
        <translation>Cintura:</translation>
    </message>
    <message>
        <source>Inseam:</source>
        <translation>Entrepierna:</translation>
    </message>
    <message>
        <source>Shoe:</source>
        <translation>Calzado:</translation>
    </message>
    <message>
        <source>Pants:</source>
        <translation>Pantalón:</translation>
    </message>
    <message>
        <source>Skirt:</source>
        <translation>Falda:</translation>
    </message>
    <message>
        <source>Shirt:</source>
        <translation>Camisa:</translation>
    </message>
    <message>
        <source>Neck:</source>
        <translation>Cuello:</translation>
    </message>
    <message>
        <source>Glove:</source>
        <translation>Guantes:</translation>
    </message>
    <message>
        <source>Lock:</source>
        <translation>Candado:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>Combination:</source>
        <translation>Combinación:</translation>
    </message>
    <message>
        <source>Card name:</source>
        <translation>Nombre de la tarjeta:</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Apellidos:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Tratamiento:</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Correo electrónico:</translation>
    </message>
    <message>
        <source>Work Phone:</source>
        <translation>Teléfono del trabajo:</translation>
    </message>
    <message>
        <source>Home Phone:</source>
        <translation>Teléfono de casa:</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ciudad:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Provincia/Estado:</translation>
    </message>
    <message>
        <source>ZIP:</source>
        <translation>Código postal:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>País:</translation>
    </message>
    <message>
        <source>Card type:</source>
        <translation>Tipo de tarjeta:</translation>
    </message>
    <message>
        <source>Expiration date:</source>
        <translation>Fecha de caducidad:</translation>
    </message>
    <message>
        <source>Cardholder:</source>
        <translation>Titular:</translation>
    </message>
    <message>
        <source>Number to Call If Card Is lost Or Stolen:</source>
        <translation>Número al que llamar si pierde o le roban la tarjeta:</translation>
    </message>
    <message>
        <source>Driver&apos;s License Number:</source>
        <translation>Número del permiso de conducir:</translation>
    </message>
    <message>
        <source>State/City/Location:</source>
        <translation>Provincia/Ciudad/Lugar:</translation>
    </message>
    <message>
        <source>Date Issued:</source>
        <translation>Fecha de expedición:</translation>
    </message>
    <message>
        <source>Expiration Date:</source>
        <translation>Fecha de caducidad:</translation>
    </message>
    <message>
        <source>Fire:</source>
        <translation>Bomberos:</translation>
    </message>
    <message>
        <source>Ambulance:</source>
        <translation>Ambulancia:</translation>
    </message>
    <message>
        <source>Police:</source>
        <translation>Policía:</translation>
    </message>
    <message>
        <source>Doctor:</source>
        <translation>Médico:</translation>
    </message>
    <message>
        <source>Poison:</source>
        <translation>Información toxicológica:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Fuente:</translation>
    </message>
    <message>
        <source>ID Number:</source>
        <translation>Número de identificación:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Plan:</source>
        <translation>Plan:</translation>
    </message>
    <message>
        <source>Phone Number :</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <source>Plan Sponsor:</source>
        <translation>Entidad:</translation>
    </message>
    <message>
        <source>Card Title:</source>
        <translation>Título de la tarjeta:</translation>
    </message>
    <message>
        <source>Country or Organization:</source>
        <translation>País u organización:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Policy No:</source>
        <translation>N.º de póliza:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <source>Lens Type:</source>
        <translation>Tipo de lentes:</translation>
    </message>
    <message>
        <source>R. eye:</source>
        <translation>Ojo der.:</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Potencia:</translation>
    </message>
    <message>
        <source>Base Curve:</source>
        <translation>Curva base:</translation>
    </message>
    <message>
        <source>Diam.:</source>
        <translation>Diám.:</translation>
    </message>
    <message>
        <source>L. eye:</source>
        <translation>Ojo izq.:</translation>
    </message>
    <message>
        <source>Pupil Distance(mm.):</source>
        <translation>Distancia pupilar (mm):</translation>
    </message>
    <message>
        <source>Doctor&apos;s Name:</source>
        <translation>Nombre del médico:</translation>
    </message>
    <message>
        <source>Doctor&apos;s Phone #:</source>
        <translation>Teléfono del médico:</translation>
    </message>
    <message>
        <source>Library Name:</source>
        <translation>Biblioteca:</translation>
    </message>
    <message>
        <source>Library Card Number:</source>
        <translation>Número de carné de biblioteca:</translation>
    </message>
    <message>
        <source>Company (airline, hotel, rental agency):</source>
        <translation>Empresa (aerolínea, hotel, alquiler de coches):</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <source>Expires on:</source>
        <translation>Caduca el:</translation>
    </message>
    <message>
        <source>State Code:</source>
        <translation>Código de país:</translation>
    </message>
    <message>
        <source>Passport No:</source>
        <translation>N.º de pasaporte:</translation>
    </message>
    <message>
        <source>Surname:</source>
        <translation>Apellidos:</translation>
    </message>
    <message>
        <source>Given Names:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Sexo:</translation>
    </message>
    <message>
        <source>Birth Date:</source>
        <translation>Fecha de nacimiento:</translation>
    </message>
    <message>
        <source>Place of Birth:</source>
        <translation>Lugar de nacimiento:</translation>
    </message>
    <message>
        <source>Nationality:</source>
        <translation>Nacionalidad:</translation>
    </message>
    <message>
        <source>Date of issue:</source>
        <translation>Fecha de expedición:</translation>
    </message>
    <message>
        <source>Date of expiration:</source>
        <translation>Fecha de caducidad:</translation>
    </message>
    <message>
        <source>Authority:</source>
        <translation>Autoridad:</translation>
    </message>
    <message>
        <source>System:</source>
        <translation>Sistema:</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Access info (phone number or URL):</source>
        <translation>Información de acceso (teléfono o URL):</translation>
    </message>
    <message>
        <source>Drug Name:</source>
        <translation>Medicamento:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Dosis:</translation>
    </message>
    <message>
        <source>When To Take:</source>
        <translation>Cuándo tomarlo:</translation>
    </message>
    <message>
        <source>Brand:</source>
        <translation>Marca:</translation>
    </message>
    <message>
        <source>Purchase Date:</source>
        <translation>Fecha de compra:</translation>
    </message>
    <message>
        <source>Pharmacy:</source>
        <translation>Farmacia:</translation>
    </message>
    <message>
        <source>Doctor&apos;s Phone No:</source>
        <translation>Teléfono del médico:</translation>
    </message>
    <message>
        <source>Product:</source>
        <translation>Producto:</translation>
    </message>
    <message>
        <source>Serial No:</source>
        <translation>N.º de serie:</translation>
    </message>
    <message>
        <source>Model No:</source>
        <translation>N.º de modelo:</translation>
    </message>
    <message>
        <source>Purchase Location:</source>
        <translation>Lugar de compra:</translation>
    </message>
    <message>
        <source>SSN:</source>
        <translation>N.º de la Seguridad Social:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Manifacturer:</source>
        <translation>Fabricante:</translation>
    </message>
    <message>
        <source>Purchased From:</source>
        <translation>Comprado en:</translation>
    </message>
    <message>
        <source>Access No:</source>
        <translation>N.º de acceso:</translation>
    </message>
    <message>
        <source>Play:</source>
        <translation>Reproducir:</translation>
    </message>
    <message>
        <source>Next:</source>
        <translation>Siguiente:</translation>
    </message>
    <message>
        <source>Prev:</source>
        <translation>Anterior:</translation>
    </message>
    <message>
        <source>Record:</source>
        <translation>Grabar:</translation>
    </message>
    <message>
        <source>FFwd:</source>
        <translation>Avanzar:</translation>
    </message>
    <message>
        <source>Help:</source>
        <translation>Ayuda:</translation>
    </message>
    <message>
        <source>Del:</source>
        <translation>Borrar:</translation>
    </message>
    <message>
        <source>Save:</source>
        <translation>Guardar:</translation>
    </message>
    <message>
        <source>Rewind:</source>
        <translation>Rebobinar:</translation>
    </message>
    <message>
        <source>Voter number:</source>
        <translation>Número de elector:</translation>
    </message>
    <message>
        <source>Wand:</source>
        <translation>Distrito:</translation>
    </message>
    <message>
        <source>Precinct:</source>
        <translation>Sección:</translation>
    </message>
    <message>
        <source>Issue date:</source>
        <translation>Fecha de expedición:</translation>
    </message>
    <message>
        <source>Voting location:</source>
        <translation>Colegio electoral:</translation>
    </message>
    <message>
        <source>Congress:</source>
        <translation>Congreso:</translation>
    </message>
    <message>
        <source>State Senate:</source>
        <translation>Senado estatal:</translation>
    </message>
    <message>
        <source>State Representative:</source>
        <translation>Representante estatal:</translation>
    </message>
    <message>
        <source>Site Name:</source>
        <translation>Nombre del sitio:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Bank Account</source>
        <translation>Cuenta bancaria</translation>
    </message>
    <message>
        <source>Birthday Card</source>
        <translation>Tarjeta de cumpleaños</translation>
    </message>
    <message>
        <source>Calling Card</source>
        <translation>Tarjeta telefónica</translation>
    </message>
    <message>
        <source>Car Info</source>
        <translation>Vehículo</translation>
    </message>
    <message>
        <source>Clothes Size</source>
        <translation>Tallas de ropa</translation>
    </message>
    <message>
        <source>Combination Lock</source>
        <translation>Candado de combinación</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Tarjeta de crédito</translation>
    </message>
    <message>
        <source>Driver&apos;s License</source>
        <translation>Permiso de conducir</translation>
    </message>
    <message>
        <source>Driver License</source>
        <translation>Permiso de conducir</translation>
    </message>
    <message>
        <source>Emergensy Numbes</source>
        <translation>Números de emergencia</translation>
    </message>
    <message>
        <source>Emergency Numbers</source>
        <translation>Números de emergencia</translation>
    </message>
    <message>
        <source>Free form</source>
        <translation>Texto libre</translation>
    </message>
    <message>
        <source>Free Form</source>
        <translation>Texto libre</translation>
    </message>
    <message>
        <source>General purpose</source>
        <translation>Uso general</translation>
    </message>
    <message>
        <source>General Purpose</source>
        <translation>Uso general</translation>
    </message>
    <message>
        <source>Health numbers</source>
        <translation>Números sanitarios</translation>
    </message>
    <message>
        <source>Health Number</source>
        <translation>Número sanitario</translation>
    </message>
    <message>
        <source>ID Card</source>
        <translation>Documento de identidad</translation>
    </message>
    <message>
        <source>Insurance Policy</source>
        <translation>Póliza de seguro</translation>
    </message>
    <message>
        <source>Lens prescription</source>
        <translation>Graduación de lentes</translation>
    </message>
    <message>
        <source>Lens Prescription</source>
        <translation>Graduación de lentes</translation>
    </message>
    <message>
        <source>Library card</source>
        <translation>Carné de biblioteca</translation>
    </message>
    <message>
        <source>Library Card</source>
        <translation>Carné de biblioteca</translation>
    </message>
    <message>
        <source>Membership info</source>
        <translation>Tarjeta de socio</translation>
    </message>
    <message>
        <source>Membership Info</source>
        <translation>Tarjeta de socio</translation>
    </message>
    <message>
        <source>Passport info</source>
        <translation>Pasaporte</translation>
    </message>
    <message>
        <source>Passport Info</source>
        <translation>Pasaporte</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Prescription</source>
        <translation>Receta médica</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Social Security Number</source>
        <translation>Número de la Seguridad Social</translation>
    </message>
    <message>
        <source>Software Serial Number</source>
        <translation>Número de serie de software</translation>
    </message>
    <message>
        <source>Voice mail info</source>
        <translation>Buzón de voz</translation>
    </message>
    <message>
        <source>Voice Mail Info</source>
        <translation>Buzón de voz</translation>
    </message>
    <message>
        <source>Voter card</source>
        <translation>Tarjeta de elector</translation>
    </message>
    <message>
        <source>Card Voter Card</source>
        <translation>Tarjeta de elector</translation>
    </message>
    <message>
        <source>Web Site</source>
        <translation>Sitio web</translation>
    </message>
</context>
<context>
    <name>CardKind</name>
    <message>
        <source>Bank Account</source>
        <translation>Cuenta bancaria</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Cumpleaños</translation>
    </message>
    <message>
        <source>Calling Card</source>
        <translation>Tarjeta telefónica</translation>
    </message>
    <message>
        <source>Car Info</source>
        <translation>Vehículo</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Clothes Sizes</source>
        <translation>Tallas de ropa</translation>
    </message>
    <message>
        <source>Combination Lock</source>
        <translation>Candado de combinación</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Tarjeta de crédito</translation>
    </message>
    <message>
        <source>Driver&apos;s License</source>
        <translation>Permiso de conducir</translation>
    </message>
    <message>
        <source>Emergency Numbers</source>
        <translation>Números de emergencia</translation>
    </message>
    <message>
        <source>Free Form</source>
        <translation>Texto libre</translation>
    </message>
    <message>
        <source>General Purpose</source>
        <translation>Uso general</translation>
    </message>
    <message>
        <source>Health Numbers</source>
        <translation>Números sanitarios</translation>
    </message>
    <message>
        <source>ID Card</source>
        <translation>Documento de identidad</translation>
    </message>
    <message>
        <source>Insurance Policy</source>
        <translation>Póliza de seguro</translation>
    </message>
    <message>
        <source>Lens Prescription</source>
        <translation>Graduación de lentes</translation>
    </message>
    <message>
        <source>Library Card</source>
        <translation>Carné de biblioteca</translation>
    </message>
    <message>
        <source>Membership Info</source>
        <translation>Tarjeta de socio</translation>
    </message>
    <message>
        <source>Passport Info</source>
        <translation>Pasaporte</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Prescription</source>
        <translation>Receta médica</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Social Security Number</source>
        <translation>Número de la Seguridad Social</translation>
    </message>
    <message>
        <source>Software Serial Number</source>
        <translation>Número de serie de software</translation>
    </message>
    <message>
        <source>Voice Mail Info</source>
        <translation>Buzón de voz</translation>
    </message>
    <message>
        <source>Voter Card</source>
        <translation>Tarjeta de elector</translation>
    </message>
    <message>
        <source>Web Site</source>
        <translation>Sitio web</translation>
    </message>
</context>
<context>
    <name>ClipboardTexts</name>
    <message>
        <source>Copy %1</source>
        <translation>Copiar %1</translation>
    </message>
    <message>
        <source>%1 copied to the clipboard, cleared in %2 s</source>
        <translation>%1 copiado al portapapeles, se borrará en %2 s</translation>
    </message>
    <message>
        <source>Clipboard cleared</source>
        <translation>Portapapeles borrado</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Crear un documento nuevo
Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Abrir un documento existente
Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primir...</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Imprimir el documento activo
Imprimir</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>&amp;Configurar impresión...</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Cambiar la impresora y las opciones de impresión
Configurar impresión</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>Add the passwords exported by another password manager
Import</source>
        <translation>Añadir las contraseñas exportadas por otro gestor de contraseñas
Importar</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>Write the cards in another password manager&apos;s format
Export</source>
        <translation>Escribir las tarjetas en el formato de otro gestor de contraseñas
Exportar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Salir de la aplicación; pregunta si guardar los documentos
Salir</translation>
    </message>
    <message>
        <source>&amp;Export </source>
        <translation>&amp;Exportar </translation>
    </message>
    <message>
        <source>Export Contents to Text File</source>
        <translation>Exportar el contenido a un archivo de texto</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Bloquear</translation>
    </message>
    <message>
        <source>Lock Wallet
Lock</source>
        <translation>Bloquear la cartera
Bloquear</translation>
    </message>
    <message>
        <source>&amp;Options ...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>Change Options</source>
        <translation>Cambiar las opciones</translation>
    </message>
    <message>
        <source>&amp;Password ...</source>
        <translation>&amp;Contraseña...</translation>
    </message>
    <message>
        <source>&amp;Health Report...</source>
        <translation>&amp;Informe de estado...</translation>
    </message>
    <message>
        <source>Find weak, reused and breached passwords and cards that expire
Health Report</source>
        <translation>Buscar contraseñas débiles, reutilizadas y filtradas y tarjetas que caducan
Informe de estado</translation>
    </message>
    <message>
        <source>Copy One-Time C&amp;ode</source>
        <translation>Copiar có&amp;digo de un solo uso</translation>
    </message>
    <message>
        <source>Copy the card&apos;s one-time code
Copy One-Time Code</source>
        <translation>Copiar el código de un solo uso de la tarjeta
Copiar código de un solo uso</translation>
    </message>
    <message>
        <source>&amp;Security...</source>
        <translation>&amp;Seguridad...</translation>
    </message>
    <message>
        <source>Choose how the wallet file is encrypted
Security</source>
        <translation>Elegir cómo se cifra el archivo de la cartera
Seguridad</translation>
    </message>
    <message>
        <source>&amp;Delete Category</source>
        <translation>Eliminar ca&amp;tegoría</translation>
    </message>
    <message>
        <source>Delete C&amp;ard</source>
        <translation>Eliminar ta&amp;rjeta</translation>
    </message>
    <message>
        <source>Edit Ca&amp;tegory</source>
        <translation>Editar cate&amp;goría</translation>
    </message>
    <message>
        <source>&amp;Edit Card</source>
        <translation>&amp;Editar tarjeta</translation>
    </message>
    <message>
        <source>New Cate&amp;gory</source>
        <translation>Nueva categ&amp;oría</translation>
    </message>
    <message>
        <source>Create New Category
New Category</source>
        <translation>Crear una categoría nueva
Nueva categoría</translation>
    </message>
    <message>
        <source>&amp;New Card</source>
        <translation>&amp;Nueva tarjeta</translation>
    </message>
    <message>
        <source>Create New Card\New Card</source>
        <translation>Crear una tarjeta nueva\Nueva tarjeta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete Category/Card
Delete</source>
        <translation>Eliminar categoría o tarjeta
Eliminar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Edit the selected card or category
Edit</source>
        <translation>Editar la tarjeta o la categoría seleccionada
Editar</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Find
Find</source>
        <translation>Buscar
Buscar</translation>
    </message>
    <message>
        <source>Find P&amp;rev ...</source>
        <translation>Buscar &amp;anterior...</translation>
    </message>
    <message>
        <source>Find Prev
Prev</source>
        <translation>Buscar anterior
Anterior</translation>
    </message>
    <message>
        <source>Find Ne&amp;xt ...</source>
        <translation>Buscar &amp;siguiente...</translation>
    </message>
    <message>
        <source>Find Next
Next</source>
        <translation>Buscar siguiente
Siguiente</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>Búsqueda &amp;instantánea</translation>
    </message>
    <message>
        <source>Find cards as you type
Search</source>
        <translation>Buscar tarjetas mientras escribe
Buscar</translation>
    </message>
    <message>
        <source>Copy Se&amp;cret</source>
        <translation>&amp;Copiar secreto</translation>
    </message>
    <message>
        <source>Copy the card&apos;s password or PIN to the clipboard
Copy Secret</source>
        <translation>Copiar la contraseña o el PIN de la tarjeta al portapapeles
Copiar secreto</translation>
    </message>
    <message>
        <source>Copy &amp;User Name</source>
        <translation>Copiar no&amp;mbre de usuario</translation>
    </message>
    <message>
        <source>Copy the card&apos;s user name or number to the clipboard
Copy User Name</source>
        <translation>Copiar el nombre de usuario o el número de la tarjeta al portapapeles
Copiar nombre de usuario</translation>
    </message>
    <message>
        <source>Open UR&amp;L</source>
        <translation>Abrir &amp;URL</translation>
    </message>
    <message>
        <source>Open the card&apos;s web or mail address
Open URL</source>
        <translation>Abrir la dirección web o de correo de la tarjeta
Abrir URL</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Cortar la selección y ponerla en el portapapeles
Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Copiar la selección y ponerla en el portapapeles
Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Insertar el contenido del portapapeles
Pegar</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Temas de ayuda</translation>
    </message>
    <message>
        <source>List Help topics
Help Topics</source>
        <translation>Mostrar los temas de ayuda
Temas de ayuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>DialogTexts</name>
    <message>
        <source>Enter password</source>
        <translation>Introducir contraseña</translation>
    </message>
    <message>
        <source>Strong format (recommended): the whole wallet encrypted
Unchecked: the classic format the Windows program reads</source>
        <translation>Formato robusto (recomendado): toda la cartera cifrada
Sin marcar: el formato clásico que lee el programa de Windows</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Keep the desktop&apos;s passwords (Secret Service)</source>
        <translation>Guardar las contraseñas del escritorio (Secret Service)</translation>
    </message>
    <message>
        <source>Create category</source>
        <translation>Crear categoría</translation>
    </message>
    <message>
        <source>Edit category</source>
        <translation>Editar categoría</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Last Opened File Does not Exist !</source>
        <translation>¡El último archivo abierto no existe!</translation>
    </message>
    <message>
        <source>Keldra files (*.wal)|*.wal|</source>
        <translation>Archivos de Keldra (*.wal)|*.wal|</translation>
    </message>
</context>
<context>
    <name>EditorTexts</name>
    <message>
        <source>Create New Card</source>
        <translation>Crear tarjeta nueva</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Editar %1</translation>
    </message>
    <message>
        <source>Select Card</source>
        <translation>Elegir tarjeta</translation>
    </message>
    <message>
        <source>Graphic files|*.bmp;*.jpg;*.gif|All files(*.*)|*.*||</source>
        <translation>Archivos de imagen|*.bmp;*.jpg;*.gif|Todos los archivos (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Wave files (*.wav)|*.wav|</source>
        <translation>Archivos de sonido (*.wav)|*.wav|</translation>
    </message>
</context>
<context>
    <name>FileFilters</name>
    <message>
        <source>Text Files (*.txt)|*.txt|</source>
        <translation>Archivos de texto (*.txt)|*.txt|</translation>
    </message>
</context>
<context>
    <name>HealthReport</name>
    <message>
        <source>in the breach list</source>
        <translation>en la lista de filtraciones</translation>
    </message>
    <message>
        <source>by the range service</source>
        <translation>por el servicio de consulta</translation>
    </message>
    <message>
        <source>Licence Expires On</source>
        <translation>Caducidad del permiso</translation>
    </message>
    <message>
        <source>Insurance Expires On</source>
        <translation>Caducidad del seguro</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Caduca</translation>
    </message>
    <message>
        <source>Expiration Date</source>
        <translation>Fecha de caducidad</translation>
    </message>
    <message>
        <source>Expires On</source>
        <translation>Caduca el</translation>
    </message>
    <message>
        <source>Date Of Expiry</source>
        <translation>Fecha de caducidad</translation>
    </message>
    <message>
        <source>strength %1 of 4: %2</source>
        <translation>robustez %1 de 4: %2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3</source>
        <translation>%1 «%2»: %3</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: expired on %3</source>
        <translation>%1 «%2»: caducó el %3</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: expires today, %3</source>
        <translation>%1 «%2»: caduca hoy, %3</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: expires in 1 day, on %3</source>
        <translation>%1 «%2»: caduca en 1 día, el %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 &quot;%2&quot;: expires in %n days, on %3</source>
        <translation>
            <numerusform>%1 «%2»: caduca en %n día, el %3</numerusform>
            <numerusform>%1 «%2»: caduca en %n días, el %3</numerusform>
        </translation>
    </message>
    <message>
        <source>seen 1 time %1</source>
        <translation>visto 1 vez %1</translation>
    </message>
    <message numerus="yes">
        <source>seen %n times %1</source>
        <translation>
            <numerusform>visto %n vez %1</numerusform>
            <numerusform>visto %n veces %1</numerusform>
        </translation>
    </message>
    <message>
        <source>seen %1 times %2</source>
        <translation>visto %1 veces %2</translation>
    </message>
    <message>
        <source>the same password as 1 other card: %1</source>
        <translation>la misma contraseña que otra tarjeta: %1</translation>
    </message>
    <message numerus="yes">
        <source>the same password as %n other cards: %1 and %2 more</source>
        <translation>
            <numerusform>la misma contraseña que %n tarjeta más: %1 y %2 más</numerusform>
            <numerusform>la misma contraseña que otras %n tarjetas: %1 y %2 más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the same password as %n other cards: %1</source>
        <translation>
            <numerusform>la misma contraseña que %n tarjeta más: %1</numerusform>
            <numerusform>la misma contraseña que otras %n tarjetas: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Common words and passwords are easy to guess.</source>
        <translation>Las palabras y contraseñas comunes son fáciles de adivinar.</translation>
    </message>
    <message>
        <source>Common words are easy to guess, also with &quot;@&quot; for &quot;a&quot; or &quot;0&quot; for &quot;o&quot;.</source>
        <translation>Las palabras comunes son fáciles de adivinar, también con «@» en lugar de «a» o «0» en lugar de «o».</translation>
    </message>
    <message>
        <source>It holds the card&apos;s own name or user name.</source>
        <translation>Contiene el propio nombre de la tarjeta o el nombre de usuario.</translation>
    </message>
    <message>
        <source>It holds the card&apos;s own name or user name, with letters swapped for look-alikes.</source>
        <translation>Contiene el propio nombre de la tarjeta o el nombre de usuario, con letras cambiadas por otras parecidas.</translation>
    </message>
    <message>
        <source>Repeats like &quot;aaa&quot; or &quot;abcabc&quot; are easy to guess.</source>
        <translation>Las repeticiones como «aaa» o «abcabc» son fáciles de adivinar.</translation>
    </message>
    <message>
        <source>Sequences like &quot;abc&quot; or &quot;6543&quot; are easy to guess.</source>
        <translation>Las secuencias como «abc» o «6543» son fáciles de adivinar.</translation>
    </message>
    <message>
        <source>Rows and patterns of keys on the keyboard are easy to guess.</source>
        <translation>Las filas y patrones de teclas del teclado son fáciles de adivinar.</translation>
    </message>
    <message>
        <source>Dates are easy to guess.</source>
        <translation>Las fechas son fáciles de adivinar.</translation>
    </message>
    <message>
        <source>Years are easy to guess.</source>
        <translation>Los años son fáciles de adivinar.</translation>
    </message>
    <message>
        <source>It is too short: add a few uncommon words.</source>
        <translation>Es demasiado corta: añada algunas palabras poco comunes.</translation>
    </message>
    <message>
        <source>the year %1 is out of range</source>
        <translation>el año %1 está fuera de rango</translation>
    </message>
    <message>
        <source>there is no month %1</source>
        <translation>no existe el mes %1</translation>
    </message>
    <message>
        <source>the month has no day %1</source>
        <translation>el mes no tiene día %1</translation>
    </message>
    <message>
        <source>not a date this can read</source>
        <translation>no es una fecha legible</translation>
    </message>
    <message>
        <source>the number could be a day or a year</source>
        <translation>el número puede ser un día o un año</translation>
    </message>
    <message>
        <source>the day and the month could be either way</source>
        <translation>el día y el mes pueden estar en cualquier orden</translation>
    </message>
    <message>
        <source>a year alone is not a date</source>
        <translation>un año solo no es una fecha</translation>
    </message>
</context>
<context>
    <name>HealthReportModel</name>
    <message>
        <source>Weak passwords</source>
        <translation>Contraseñas débiles</translation>
    </message>
    <message>
        <source>Reused passwords</source>
        <translation>Contraseñas reutilizadas</translation>
    </message>
    <message>
        <source>Breached passwords</source>
        <translation>Contraseñas filtradas</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Caducadas</translation>
    </message>
    <message>
        <source>Expiring soon</source>
        <translation>Caducan pronto</translation>
    </message>
    <message>
        <source>Dates that cannot be read</source>
        <translation>Fechas ilegibles</translation>
    </message>
</context>
<context>
    <name>HealthTexts</name>
    <message>
        <source>Health Report</source>
        <translation>Informe de estado</translation>
    </message>
    <message>
        <source>Expiring within (days):</source>
        <translation>Caducan en (días):</translation>
    </message>
    <message>
        <source>Breach list file:</source>
        <translation>Archivo de lista de filtraciones:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Choose a breach list (SHA-1 hashes, sorted)</source>
        <translation>Elegir una lista de filtraciones (hashes SHA-1, ordenados)</translation>
    </message>
    <message>
        <source>Look up passwords online (off unless you turn it on)</source>
        <translation>Consultar las contraseñas en línea (desactivado hasta que lo active)</translation>
    </message>
    <message>
        <source>Only the first 5 characters of each password&apos;s SHA-1 hash leave this computer;
the service answers with every hash that starts with them, and the match is made here.</source>
        <translation>Solo los 5 primeros caracteres del hash SHA-1 de cada contraseña salen de este equipo;
el servicio responde con todos los hashes que empiezan por ellos, y la comparación se hace aquí.</translation>
    </message>
    <message>
        <source>Range service address:</source>
        <translation>Dirección del servicio de consulta:</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Go to Card</source>
        <translation>Ir a la tarjeta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Tarjeta</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
</context>
<context>
    <name>ImportExportTexts</name>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Exports of other password managers (*.xml *.csv *.json);;All files (*)</source>
        <translation>Exportaciones de otros gestores de contraseñas (*.xml *.csv *.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Keldra cannot tell which format this file is in:
&quot;%1&quot;
%2</source>
        <translation>Keldra no puede saber en qué formato está este archivo:
«%1»
%2</translation>
    </message>
    <message>
        <source>This file could be in more than one format:
&quot;%1&quot;
%2</source>
        <translation>Este archivo podría estar en más de un formato:
«%1»
%2</translation>
    </message>
    <message>
        <source>Which one is it?</source>
        <translation>¿Cuál es?</translation>
    </message>
</context>
<context>
    <name>ImportSummary</name>
    <message>
        <source>Imported from %1 into %2:</source>
        <translation>Importado de %1 en %2:</translation>
    </message>
    <message>
        <source>  categories: %1</source>
        <translation>  categorías: %1</translation>
    </message>
    <message>
        <source>  cards: %1</source>
        <translation>  tarjetas: %1</translation>
    </message>
    <message>
        <source>  cards: %1 (%2)</source>
        <translation>  tarjetas: %1 (%2)</translation>
    </message>
    <message>
        <source>  values moved into notes: %1</source>
        <translation>  valores movidos a las notas: %1</translation>
    </message>
    <message>
        <source>  too large to be sealed, in &quot;%1&quot; (not encrypted): %2</source>
        <translation>  demasiado grandes para sellarse, en «%1» (sin cifrar): %2</translation>
    </message>
    <message>
        <source>  skipped: %1</source>
        <translation>  omitidos: %1</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Wallet</source>
        <translation>&amp;Cartera</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Card name can not be empty string</source>
        <translation>El nombre de la tarjeta no puede estar vacío</translation>
    </message>
    <message>
        <source>This wallet is kept in the classic format, the one the Windows program reads: it seals each card of an encrypted category in 4096 bytes at most and leaves the rest of the file readable.
Convert it to the strong format before the import? The whole wallet is then encrypted and takes every entry whole; the Windows program cannot open it.
Yes: convert, then import. No: import into the classic wallet. Cancel: import nothing.</source>
        <translation>Esta cartera se guarda en el formato clásico, el que lee el programa de Windows: sella cada tarjeta de una categoría cifrada en 4096 bytes como máximo y deja legible el resto del archivo.
¿Convertirla al formato robusto antes de importar? Entonces toda la cartera se cifra y admite cada entrada entera; el programa de Windows no podrá abrirla.
Sí: convertir y después importar. No: importar en la cartera clásica. Cancelar: no importar nada.</translation>
    </message>
    <message>
        <source>Cant save the category</source>
        <translation>No se puede guardar la categoría</translation>
    </message>
    <message>
        <source>Nothing was imported: the wallet is as it was.</source>
        <translation>No se importó nada: la cartera está como estaba.</translation>
    </message>
    <message>
        <source>This wallet was saved by a newer version of Keldra and cannot be opened here.
Please get the latest version from https://keldra.org/download</source>
        <translation>Esta cartera se guardó con una versión más reciente de Keldra y no se puede abrir aquí.
Descargue la última versión de https://keldra.org/download</translation>
    </message>
    <message>
        <source>Please input wallet password in order to upgrade wallet file to last version!</source>
        <translation>¡Introduzca la contraseña de la cartera para actualizar el archivo a la última versión!</translation>
    </message>
    <message>
        <source>Cannot open file!</source>
        <translation>¡No se puede abrir el archivo!</translation>
    </message>
    <message>
        <source>Cannot create file!</source>
        <translation>¡No se puede crear el archivo!</translation>
    </message>
    <message>
        <source>Invalid file format!</source>
        <translation>¡Formato de archivo no válido!</translation>
    </message>
    <message>
        <source>Can not open read-only files</source>
        <translation>No se pueden abrir archivos de solo lectura</translation>
    </message>
    <message>
        <source>Load unsupported version of CNode!</source>
        <translation>¡Carga de una versión no admitida de CNode!</translation>
    </message>
    <message>
        <source>The wallet file is damaged or was changed!</source>
        <translation>¡El archivo de la cartera está dañado o fue modificado!</translation>
    </message>
    <message>
        <source>An error occured while reading from file!</source>
        <translation>¡Se produjo un error al leer el archivo!</translation>
    </message>
    <message>
        <source>The wallet file was replaced or changed by another program, and the two could not be merged.
Nothing was written to it: the change was not saved.</source>
        <translation>Otro programa sustituyó o modificó el archivo de la cartera, y no se pudieron combinar.
No se escribió nada en él: el cambio no se guardó.</translation>
    </message>
    <message>
        <source>The wallet file was removed by another program.
The wallet was written to it anew.</source>
        <translation>Otro programa eliminó el archivo de la cartera.
La cartera se volvió a escribir en él.</translation>
    </message>
    <message>
        <source>The other copy of this wallet has another password.
Enter it to merge its encrypted categories.</source>
        <translation>La otra copia de esta cartera tiene otra contraseña.
Introdúzcala para combinar sus categorías cifradas.</translation>
    </message>
    <message>
        <source>An error occured while initializing passwords!</source>
        <translation>¡Se produjo un error al inicializar las contraseñas!</translation>
    </message>
    <message>
        <source>Password is incorrect!</source>
        <translation>¡La contraseña es incorrecta!</translation>
    </message>
    <message>
        <source>Wallet is blocked!</source>
        <translation>¡El acceso a la cartera está bloqueado!</translation>
    </message>
    <message>
        <source>Wallet is locked!</source>
        <translation>¡La cartera está bloqueada!</translation>
    </message>
    <message>
        <source>Passwords entered do not match!</source>
        <translation>¡Las contraseñas introducidas no coinciden!</translation>
    </message>
    <message>
        <source>An error has occured while attempting to set password!</source>
        <translation>¡Se produjo un error al establecer la contraseña!</translation>
    </message>
    <message>
        <source>New password and retyped password are not the same!</source>
        <translation>¡La contraseña nueva y la repetida no son iguales!</translation>
    </message>
    <message>
        <source>An error occurred while changing password!</source>
        <translation>¡Se produjo un error al cambiar la contraseña!</translation>
    </message>
    <message>
        <source>Unable to change password
internal error!</source>
        <translation>No se puede cambiar la contraseña
¡error interno!</translation>
    </message>
    <message>
        <source>Unable to change password
Old password is wrong!</source>
        <translation>No se puede cambiar la contraseña
¡La contraseña anterior es incorrecta!</translation>
    </message>
    <message>
        <source>Lock failed. Exiting ...</source>
        <translation>Error al bloquear. Saliendo...</translation>
    </message>
    <message>
        <source>Decrypt data before exporting?</source>
        <translation>¿Descifrar los datos antes de exportar?</translation>
    </message>
    <message>
        <source>Unable to decrypt data</source>
        <translation>No se pueden descifrar los datos</translation>
    </message>
    <message>
        <source>Export is done!</source>
        <translation>¡Exportación terminada!</translation>
    </message>
    <message>
        <source>No matches found!</source>
        <translation>¡No se encontraron coincidencias!</translation>
    </message>
    <message>
        <source>Application is not installed properly!</source>
        <translation>¡La aplicación no está bien instalada!</translation>
    </message>
    <message>
        <source>Cannot read Wallet Images</source>
        <translation>No se pueden leer las imágenes de la cartera</translation>
    </message>
    <message>
        <source>Clipboard operation fail!</source>
        <translation>¡Falló la operación del portapapeles!</translation>
    </message>
    <message>
        <source>New password is same as old password!</source>
        <translation>¡La contraseña nueva es igual a la anterior!</translation>
    </message>
    <message>
        <source>New password and confirm password don&apos;t match!</source>
        <translation>¡La contraseña nueva y su confirmación no coinciden!</translation>
    </message>
    <message>
        <source>Field cannot be empty</source>
        <translation>El campo no puede estar vacío</translation>
    </message>
    <message>
        <source>Field cannot be 0</source>
        <translation>El campo no puede ser 0</translation>
    </message>
    <message>
        <source>Category name can not be empty string</source>
        <translation>El nombre de la categoría no puede estar vacío</translation>
    </message>
    <message>
        <source>File Exist. Overwrite?</source>
        <translation>El archivo existe. ¿Sobrescribirlo?</translation>
    </message>
    <message>
        <source>Cant save the card</source>
        <translation>No se puede guardar la tarjeta</translation>
    </message>
    <message>
        <source>The card &quot;%1&quot; was removed while its editor was open.
Keep what you entered as a new card?</source>
        <translation>La tarjeta «%1» se eliminó mientras su editor estaba abierto.
¿Conservar lo que introdujo como tarjeta nueva?</translation>
    </message>
    <message>
        <source>What you had open over the wallet waits for its password and would be lost.
Close anyway?</source>
        <translation>Lo que tenía abierto sobre la cartera espera su contraseña y se perdería.
¿Cerrar de todos modos?</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>No se pudo iniciar la ayuda.</translation>
    </message>
    <message>
        <source>Warning!
Cannot update card in storage!</source>
        <translation>¡Atención!
¡No se puede actualizar la tarjeta en el almacenamiento!</translation>
    </message>
    <message>
        <source>The category was removed while its dialog was open.</source>
        <translation>La categoría se eliminó mientras su diálogo estaba abierto.</translation>
    </message>
    <message>
        <source>Warning!
Cannot update category in storage!</source>
        <translation>¡Atención!
¡No se puede actualizar la categoría en el almacenamiento!</translation>
    </message>
    <message>
        <source>Delete category &apos;%1&apos;. Are you sure?</source>
        <translation>Eliminar la categoría «%1». ¿Está seguro?</translation>
    </message>
    <message>
        <source>Warning!
Cannot delete category in storage</source>
        <translation>¡Atención!
No se puede eliminar la categoría del almacenamiento</translation>
    </message>
    <message>
        <source>Delete &apos;%1&apos;.
 Are you sure?</source>
        <translation>Eliminar «%1».
 ¿Está seguro?</translation>
    </message>
    <message>
        <source>Warning!
Cannot delete card in storage</source>
        <translation>¡Atención!
No se puede eliminar la tarjeta del almacenamiento</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n cards to &quot;%1&quot;.</source>
        <translation>
            <numerusform>Se exportó %n tarjeta a «%1».</numerusform>
            <numerusform>Se exportaron %n tarjetas a «%1».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sealed cards were left out: they need the wallet&apos;s password.</source>
        <translation>
            <numerusform>Se omitió %n tarjeta sellada: necesita la contraseña de la cartera.</numerusform>
            <numerusform>Se omitieron %n tarjetas selladas: necesitan la contraseña de la cartera.</numerusform>
        </translation>
    </message>
    <message>
        <source>The exported file is not encrypted: anyone who can read it can read every password in it. Continue?</source>
        <translation>El archivo exportado no está cifrado: cualquiera que pueda leerlo puede leer todas sus contraseñas. ¿Continuar?</translation>
    </message>
    <message>
        <source>There are not cards in current category!</source>
        <translation>¡No hay tarjetas en la categoría actual!</translation>
    </message>
    <message>
        <source>Printer would not initalize</source>
        <translation>No se pudo inicializar la impresora</translation>
    </message>
    <message>
        <source>Could not start page</source>
        <translation>No se pudo empezar la página</translation>
    </message>
    <message>
        <source>The printable area of the page is smaller than one card</source>
        <translation>El área imprimible de la página es más pequeña que una tarjeta</translation>
    </message>
    <message>
        <source>Another program, %1, already keeps the desktop&apos;s passwords (Secret Service). Keldra leaves them to it and goes on without them.</source>
        <translation>Otro programa, %1, ya guarda las contraseñas del escritorio (Secret Service). Keldra se las deja y sigue sin ellas.</translation>
    </message>
    <message>
        <source>Another program already keeps the desktop&apos;s passwords (Secret Service). Keldra leaves them to it and goes on without them.</source>
        <translation>Otro programa ya guarda las contraseñas del escritorio (Secret Service). Keldra se las deja y sigue sin ellas.</translation>
    </message>
    <message>
        <source>Keldra cannot reach the desktop&apos;s session bus, so it cannot keep the desktop&apos;s passwords (Secret Service).</source>
        <translation>Keldra no puede acceder al bus de sesión del escritorio, así que no puede guardar las contraseñas del escritorio (Secret Service).</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>proceso %1</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (proceso %2)</translation>
    </message>
    <message>
        <source>In the classic format anyone who has the file can read the names, the notes, the tree and every card outside sealed categories, and the sealed cards are kept with a 40-bit key.
Write the wallet in the classic format?</source>
        <translation>En el formato clásico, cualquiera que tenga el archivo puede leer los nombres, las notas, el árbol y todas las tarjetas fuera de las categorías selladas, y las tarjetas selladas se guardan con una clave de 40 bits.
¿Escribir la cartera en el formato clásico?</translation>
    </message>
    <message>
        <source>Error while decrypting cards!</source>
        <translation>¡Error al descifrar las tarjetas!</translation>
    </message>
    <message>
        <source>Can&apos;t update item in storage!</source>
        <translation>¡No se puede actualizar el elemento en el almacenamiento!</translation>
    </message>
</context>
<context>
    <name>NodeMenus</name>
    <message>
        <source>New Card</source>
        <translation>Nueva tarjeta</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>Nueva categoría</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
</context>
<context>
    <name>Otp</name>
    <message>
        <source>The card has no one-time code (no otpauth:// line in its notes).</source>
        <translation>La tarjeta no tiene código de un solo uso (ninguna línea otpauth:// en sus notas).</translation>
    </message>
    <message>
        <source>The one-time code could not be made.</source>
        <translation>No se pudo generar el código de un solo uso.</translation>
    </message>
    <message>
        <source>This is not a one-time code&apos;s URI: it must start with otpauth://totp/.</source>
        <translation>No es la URI de un código de un solo uso: debe empezar por otpauth://totp/.</translation>
    </message>
    <message>
        <source>Counter-based codes (otpauth://hotp/) are not supported, only time-based ones (otpauth://totp/).</source>
        <translation>Los códigos basados en contador (otpauth://hotp/) no se admiten, solo los temporales (otpauth://totp/).</translation>
    </message>
    <message>
        <source>The URI names no time-based code: it must start with otpauth://totp/.</source>
        <translation>La URI no indica un código temporal: debe empezar por otpauth://totp/.</translation>
    </message>
    <message>
        <source>The URI has no parameters: it needs at least secret=... after a &quot;?&quot;.</source>
        <translation>La URI no tiene parámetros: necesita al menos secret=... tras un «?».</translation>
    </message>
    <message>
        <source>The URI&apos;s label has a broken %-escape.</source>
        <translation>La etiqueta de la URI tiene un escape % incorrecto.</translation>
    </message>
    <message>
        <source>The URI has no secret (secret=...).</source>
        <translation>La URI no tiene secreto (secret=...).</translation>
    </message>
    <message>
        <source>The secret is empty.</source>
        <translation>El secreto está vacío.</translation>
    </message>
</context>
<context>
    <name>PrintTexts</name>
    <message>
        <source>Print as &amp;list</source>
        <translation>Imprimir como &amp;lista</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Encrypted category: its cards are printed only after the wallet&apos;s password is given.</source>
        <translation>Categoría cifrada: sus tarjetas solo se imprimen después de introducir la contraseña de la cartera.</translation>
    </message>
</context>
<context>
    <name>SearchTexts</name>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Search in Hidden Fields</source>
        <translation>Buscar en campos ocultos</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Distinguir mayúsculas</translation>
    </message>
    <message>
        <source>Search For:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Decrypt Categories</source>
        <translation>Descifrar categorías</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Resultados de la búsqueda</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Tarjeta</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
</context>
<context>
    <name>SecurityTexts</name>
    <message>
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>This wallet is kept in the classic format.</source>
        <translation>Esta cartera se guarda en el formato clásico.</translation>
    </message>
    <message>
        <source>This wallet is kept in the strong format.</source>
        <translation>Esta cartera se guarda en el formato robusto.</translation>
    </message>
    <message>
        <source>Classic: the format of the Windows program</source>
        <translation>Clásico: el formato del programa de Windows</translation>
    </message>
    <message>
        <source>Only the cards of categories marked &quot;Encrypt&quot; are sealed, with a 40-bit key.
Names, notes, the tree and every other card can be read by anyone who has the file.</source>
        <translation>Solo se sellan las tarjetas de las categorías marcadas como «Cifrar», con una clave de 40 bits.
Los nombres, las notas, el árbol y las demás tarjetas los puede leer cualquiera que tenga el archivo.</translation>
    </message>
    <message>
        <source>Strong: encrypt the whole wallet</source>
        <translation>Robusto: cifrar toda la cartera</translation>
    </message>
    <message>
        <source>Everything in the file is encrypted and authenticated under the wallet&apos;s password.
The Windows program cannot open it.</source>
        <translation>Todo el contenido del archivo se cifra y autentica con la contraseña de la cartera.
El programa de Windows no puede abrirlo.</translation>
    </message>
    <message>
        <source>Only the sealed categories of this wallet are encrypted, with a 40-bit key. The strong format encrypts the whole wallet.</source>
        <translation>Solo las categorías selladas de esta cartera están cifradas, con una clave de 40 bits. El formato robusto cifra toda la cartera.</translation>
    </message>
    <message>
        <source>This wallet has no password: anyone who has the file can read everything in it. The strong format encrypts the whole wallet under a password.</source>
        <translation>Esta cartera no tiene contraseña: cualquiera que tenga el archivo puede leerlo todo. El formato robusto cifra toda la cartera con una contraseña.</translation>
    </message>
    <message>
        <source>Security...</source>
        <translation>Seguridad...</translation>
    </message>
    <message>
        <source>Do not show this again</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>This wallet is locked</source>
        <translation>Esta cartera está bloqueada</translation>
    </message>
    <message>
        <source>The whole wallet is encrypted. Give its password to see it again.</source>
        <translation>Toda la cartera está cifrada. Introduzca su contraseña para volver a verla.</translation>
    </message>
    <message>
        <source>What you had open is kept as it was and comes back with the password.</source>
        <translation>Lo que tenía abierto se conserva tal cual y vuelve con la contraseña.</translation>
    </message>
    <message>
        <source>Unlock...</source>
        <translation>Desbloquear...</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
</context>
<context>
    <name>ViewTexts</name>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
</context>
</TS>
