<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CAppAboutDlg</name>
    <message>
        <source>About Keldra</source>
        <translation>Sobre o Keldra</translation>
    </message>
    <message>
        <source>Your cards and passwords,
kept in one sealed wallet.</source>
        <translation>Seus cartões e senhas,
guardados em uma carteira lacrada.</translation>
    </message>
    <message>
        <source>Opens in the browser</source>
        <translation>Abre no navegador</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CCardCopyCommands</name>
    <message>
        <source>Nothing to copy: no card is selected</source>
        <translation>Nada para copiar: nenhum cartão selecionado</translation>
    </message>
    <message>
        <source>Nothing to copy: &quot;%1&quot; has no password or PIN</source>
        <translation>Nada para copiar: &quot;%1&quot; não tem senha nem PIN</translation>
    </message>
    <message>
        <source>Nothing to copy: &quot;%1&quot; has no user name or number</source>
        <translation>Nada para copiar: &quot;%1&quot; não tem nome de usuário nem número</translation>
    </message>
    <message>
        <source>Nothing to open: no card is selected</source>
        <translation>Nada para abrir: nenhum cartão selecionado</translation>
    </message>
    <message>
        <source>Nothing to open: &quot;%1&quot; has no web or mail address</source>
        <translation>Nada para abrir: &quot;%1&quot; não tem endereço web nem de e-mail</translation>
    </message>
    <message>
        <source>Nothing to copy: &quot;%1&quot; has no one-time code</source>
        <translation>Nada para copiar: &quot;%1&quot; não tem código de uso único</translation>
    </message>
    <message>
        <source>One-time code</source>
        <translation>Código de uso único</translation>
    </message>
</context>
<context>
    <name>CCardFreeFormShow</name>
    <message>
        <source>Small</source>
        <translation>Pequeno</translation>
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
        <translation>Pequeno</translation>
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
        <translation>Superior esquerdo</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Superior direito</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Inferior esquerdo</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Inferior</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Inferior direito</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Lado a lado</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Imagem</translation>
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
        <translation>Desvincular imagem</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Play On Open</source>
        <translation>Reproduzir ao abrir</translation>
    </message>
    <message>
        <source>Unlink sound</source>
        <translation>Desvincular som</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Change picture</source>
        <translation>Alterar imagem</translation>
    </message>
    <message>
        <source>Link picture</source>
        <translation>Vincular imagem</translation>
    </message>
    <message>
        <source>Change sound</source>
        <translation>Alterar som</translation>
    </message>
    <message>
        <source>Link sound</source>
        <translation>Vincular som</translation>
    </message>
</context>
<context>
    <name>CCardProperties</name>
    <message>
        <source>Colors</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Card Color</source>
        <translation>Cor do cartão</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Borda</translation>
    </message>
    <message>
        <source>Show Icon</source>
        <translation>Mostrar ícone</translation>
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
        <translation>Páginas do cartão</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Mídia</translation>
    </message>
    <message>
        <source>Set up one-time code...</source>
        <translation>Configurar código de uso único...</translation>
    </message>
    <message>
        <source>Set up one-time code</source>
        <translation>Configurar código de uso único</translation>
    </message>
</context>
<context>
    <name>CCardView</name>
    <message>
        <source>Card</source>
        <translation>Cartão</translation>
    </message>
</context>
<context>
    <name>CCreateCategoryDlg</name>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Criptografar</translation>
    </message>
    <message>
        <source>Change default card icon</source>
        <translation>Alterar o ícone padrão dos cartões</translation>
    </message>
    <message>
        <source>Change category icon</source>
        <translation>Alterar o ícone da categoria</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Default Card:</source>
        <translation>Cartão padrão:</translation>
    </message>
    <message>
        <source>Category Icon:</source>
        <translation>Ícone da categoria:</translation>
    </message>
</context>
<context>
    <name>CEnterPasswordDlg</name>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <translation>Digite a senha:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Confirme a senha:</translation>
    </message>
    <message>
        <source>Old password:</source>
        <translation>Senha antiga:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Nova senha:</translation>
    </message>
    <message>
        <source>For the wallet “%1”
in %2</source>
        <translation>Para a carteira &quot;%1&quot;
em %2</translation>
    </message>
</context>
<context>
    <name>CFloatEdit</name>
    <message>
        <source>The number must be smaller than %f</source>
        <translation>O número deve ser menor que %f</translation>
    </message>
    <message>
        <source>The number must be greater than %f</source>
        <translation>O número deve ser maior que %f</translation>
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
        <translation>Letras ma&amp;iúsculas (A-Z)</translation>
    </message>
    <message>
        <source>&amp;Symbols (!#%...)</source>
        <translation>Sím&amp;bolos (!#%...)</translation>
    </message>
    <message>
        <source>PIN generator options</source>
        <translation>Opções do gerador de PIN</translation>
    </message>
    <message>
        <source>Password generator options</source>
        <translation>Opções do gerador de senhas</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Senha</translation>
    </message>
    <message>
        <source>Pass&amp;phrase</source>
        <translation>&amp;Frase secreta</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>&amp;Comprimento:</translation>
    </message>
    <message>
        <source>Leave out &amp;look-alikes (0 O o I l 1 |)</source>
        <translation>Omitir caracteres &amp;parecidos (0 O o I l 1 |)</translation>
    </message>
    <message>
        <source>&amp;Words:</source>
        <translation>Pala&amp;vras:</translation>
    </message>
</context>
<context>
    <name>CHealthReportDlg</name>
    <message numerus="yes">
        <source>%n cards checked: %1.</source>
        <translation>
            <numerusform>%n cartão verificado: %1.</numerusform>
            <numerusform>%n cartões verificados: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n findings</source>
        <translation>
            <numerusform>%n ocorrência</numerusform>
            <numerusform>%n ocorrências</numerusform>
        </translation>
    </message>
    <message>
        <source>Breaches were not looked up: choose a breach list or turn on the online lookup.</source>
        <translation>Os vazamentos não foram consultados: escolha uma lista de vazamentos ou ative a consulta on-line.</translation>
    </message>
    <message>
        <source>Breaches were looked up online at %1.</source>
        <translation>Vazamentos consultados on-line em %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n cards of locked categories were not checked (they open with the wallet&apos;s password).</source>
        <translation>
            <numerusform>%n cartão de uma categoria bloqueada não foi verificado (ele abre com a senha da carteira).</numerusform>
            <numerusform>%n cartões de categorias bloqueadas não foram verificados (eles abrem com a senha da carteira).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Keldra Help</source>
        <translation>Ajuda do Keldra</translation>
    </message>
    <message>
        <source>Search the help</source>
        <translation>Pesquisar na ajuda</translation>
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
        <translation>Tópicos da ajuda</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto da ajuda</translation>
    </message>
    <message>
        <source>Open in the &amp;Desktop&apos;s Viewer</source>
        <translation>Abrir no &amp;visualizador da área de trabalho</translation>
    </message>
    <message>
        <source>%1(1) manual page</source>
        <translation>página de manual %1(1)</translation>
    </message>
    <message>
        <source>The help files are not installed (looked in %1).</source>
        <translation>Os arquivos de ajuda não estão instalados (procurados em %1).</translation>
    </message>
    <message>
        <source>No help found</source>
        <translation>Nenhuma ajuda encontrada</translation>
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
        <translation>Resumo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CInputLimit</name>
    <message>
        <source>This field takes at most 1 character: the rest was left out.</source>
        <translation>Este campo aceita no máximo 1 caractere: o restante foi descartado.</translation>
    </message>
    <message numerus="yes">
        <source>This field takes at most %n characters: the rest was left out.</source>
        <translation>
            <numerusform>Este campo aceita no máximo %n caractere: o restante foi descartado.</numerusform>
            <numerusform>Este campo aceita no máximo %n caracteres: o restante foi descartado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters, more than the %1 the Windows program&apos;s editor takes: kept whole.</source>
        <translation>
            <numerusform>%n caractere, mais do que os %1 que o editor do programa para Windows aceita: mantido inteiro.</numerusform>
            <numerusform>%n caracteres, mais do que os %1 que o editor do programa para Windows aceita: mantidos inteiros.</numerusform>
        </translation>
    </message>
    <message>
        <source>Only digits go here.</source>
        <translation>Aqui só entram dígitos.</translation>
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
        <translation>Criar nova</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorias</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartões</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Edit parent ca&amp;tegory</source>
        <translation>Editar cate&amp;goria superior</translation>
    </message>
    <message>
        <source>Edit ca&amp;tegory</source>
        <translation>Editar cate&amp;goria</translation>
    </message>
</context>
<context>
    <name>COptionsDlg</name>
    <message>
        <source>Incorrect attempts</source>
        <translation>Tentativas incorretas</translation>
    </message>
    <message>
        <source>Lock for minutes</source>
        <translation>Minutos de bloqueio</translation>
    </message>
    <message>
        <source>Minutes of inactivity</source>
        <translation>Minutos de inatividade</translation>
    </message>
    <message>
        <source>Prompt for password on open</source>
        <translation>Pedir a senha ao abrir</translation>
    </message>
    <message>
        <source>After </source>
        <translation>Após </translation>
    </message>
    <message>
        <source>Lock Wallet </source>
        <translation>Bloquear a carteira </translation>
    </message>
    <message>
        <source>Close Wallet</source>
        <translation>Fechar a carteira</translation>
    </message>
    <message>
        <source>Lock for</source>
        <translation>Bloquear por</translation>
    </message>
    <message>
        <source>minutes inactivity</source>
        <translation>minutos de inatividade</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>incorrect attempts</source>
        <translation>tentativas incorretas</translation>
    </message>
    <message>
        <source>&amp;Language (from the next start):</source>
        <translation>&amp;Idioma (a partir da próxima inicialização):</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Idioma do sistema</translation>
    </message>
</context>
<context>
    <name>COtpCodeBar</name>
    <message>
        <source>One-time code</source>
        <translation>Código de uso único</translation>
    </message>
    <message>
        <source>%1, %2 seconds left</source>
        <translation>%1, faltam %2 segundos</translation>
    </message>
</context>
<context>
    <name>COtpSetupDlg</name>
    <message>
        <source>Set Up One-Time Code</source>
        <translation>Configurar código de uso único</translation>
    </message>
    <message>
        <source>Paste the code&apos;s otpauth:// URI or its base32 secret, or read the QR code from a picture of it.</source>
        <translation>Cole a URI otpauth:// do código ou o segredo base32, ou leia o código QR de uma imagem.</translation>
    </message>
    <message>
        <source>Key URI or secret:</source>
        <translation>URI da chave ou segredo:</translation>
    </message>
    <message>
        <source>Read QR Code from Picture...</source>
        <translation>Ler código QR de uma imagem...</translation>
    </message>
    <message>
        <source>Show as QR code, to scan with a phone</source>
        <translation>Mostrar como código QR, para ler com o celular</translation>
    </message>
    <message>
        <source>Remove Code</source>
        <translation>Remover código</translation>
    </message>
    <message>
        <source>The picture shows no QR code that can be read.</source>
        <translation>A imagem não mostra nenhum código QR legível.</translation>
    </message>
    <message>
        <source>The file is not a picture that can be read.</source>
        <translation>O arquivo não é uma imagem legível.</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif);;All files (*)</source>
        <translation>Imagens (*.png *.jpg *.jpeg *.bmp *.gif);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>A time-based code of %1 digits every %2 seconds (%3)</source>
        <translation>Um código baseado em tempo de %1 dígitos a cada %2 segundos (%3)</translation>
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
        <translation>Keldra (*.wal);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Keldra files (*.wal)</source>
        <translation>Arquivos do Keldra (*.wal)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Folder of the new wallet</source>
        <translation>Pasta da nova carteira</translation>
    </message>
</context>
<context>
    <name>CQuickSearch</name>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
</context>
<context>
    <name>CQuickSearchField</name>
    <message>
        <source>Clear the search</source>
        <translation>Limpar a pesquisa</translation>
    </message>
</context>
<context>
    <name>CQuickSearchView</name>
    <message>
        <source>Search results</source>
        <translation>Resultados da pesquisa</translation>
    </message>
</context>
<context>
    <name>CSecretFieldRow</name>
    <message>
        <source>Generate</source>
        <translation>Gerar</translation>
    </message>
    <message>
        <source>Generator options for the PIN</source>
        <translation>Opções do gerador para o PIN</translation>
    </message>
    <message>
        <source>Generator options for the password</source>
        <translation>Opções do gerador para a senha</translation>
    </message>
    <message numerus="yes">
        <source>Strength: %n bits</source>
        <translation>
            <numerusform>Força: %n bit</numerusform>
            <numerusform>Força: %n bits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No passphrase of %n words fits in %1 characters</source>
        <translation>
            <numerusform>Nenhuma frase secreta de %n palavra cabe em %1 caracteres</numerusform>
            <numerusform>Nenhuma frase secreta de %n palavras cabe em %1 caracteres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fill the field with a random passphrase of %n words</source>
        <translation>
            <numerusform>Preencher o campo com uma frase secreta aleatória de %n palavra</numerusform>
            <numerusform>Preencher o campo com uma frase secreta aleatória de %n palavras</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fill the field with a random PIN of %n characters</source>
        <translation>
            <numerusform>Preencher o campo com um PIN aleatório de %n dígito</numerusform>
            <numerusform>Preencher o campo com um PIN aleatório de %n dígitos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fill the field with a random password of %n characters</source>
        <translation>
            <numerusform>Preencher o campo com uma senha aleatória de %n caractere</numerusform>
            <numerusform>Preencher o campo com uma senha aleatória de %n caracteres</numerusform>
        </translation>
    </message>
    <message>
        <source>Hide the PIN</source>
        <translation>Ocultar o PIN</translation>
    </message>
    <message>
        <source>Hide the password</source>
        <translation>Ocultar a senha</translation>
    </message>
    <message>
        <source>Show the PIN</source>
        <translation>Mostrar o PIN</translation>
    </message>
    <message>
        <source>Show the password</source>
        <translation>Mostrar a senha</translation>
    </message>
</context>
<context>
    <name>CSelectCardDlg</name>
    <message>
        <source>Card types</source>
        <translation>Tipos de cartão</translation>
    </message>
</context>
<context>
    <name>CSelectIconDlg</name>
    <message>
        <source>Select Icon</source>
        <translation>Escolher ícone</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ícones</translation>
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
        <translation>Bem-vindo ao Keldra</translation>
    </message>
    <message>
        <source>Keldra keeps your passwords, bank and credit cards, identity papers and notes in a wallet: one file, encrypted with a password only you know. How would you like to start?</source>
        <translation>O Keldra guarda suas senhas, cartões bancários e de crédito, documentos de identidade e notas em uma carteira: um único arquivo, criptografado com uma senha que só você conhece. Como você quer começar?</translation>
    </message>
    <message>
        <source>My Wallet</source>
        <translation>Minha carteira</translation>
    </message>
    <message>
        <source>Create a new wallet</source>
        <translation>Criar uma nova carteira</translation>
    </message>
    <message>
        <source>An empty wallet in your documents folder, encrypted with a password you choose.</source>
        <translation>Uma carteira vazia na sua pasta de documentos, criptografada com uma senha que você escolhe.</translation>
    </message>
    <message>
        <source>Open an existing wallet</source>
        <translation>Abrir uma carteira existente</translation>
    </message>
    <message>
        <source>A wallet file (.wal) you already have, also one the Windows program made.</source>
        <translation>Um arquivo de carteira (.wal) que você já tem, inclusive um criado pelo programa para Windows.</translation>
    </message>
    <message>
        <source>Import from another password manager</source>
        <translation>Importar de outro gerenciador de senhas</translation>
    </message>
    <message>
        <source>An export of KeePass or KeePassXC, Bitwarden, Chrome or Firefox, into a new wallet.</source>
        <translation>Uma exportação do KeePass ou KeePassXC, Bitwarden, Chrome ou Firefox, para uma nova carteira.</translation>
    </message>
    <message>
        <source>A new wallet</source>
        <translation>Uma nova carteira</translation>
    </message>
    <message>
        <source>A new wallet with what you import</source>
        <translation>Uma nova carteira com o que você importar</translation>
    </message>
    <message>
        <source>The whole wallet is encrypted with this password. Keep it safe: without it nobody can open the wallet, not even you.</source>
        <translation>A carteira inteira é criptografada com esta senha. Guarde-a bem: sem ela ninguém consegue abrir a carteira, nem mesmo você.</translation>
    </message>
    <message>
        <source>The wallet needs a name.</source>
        <translation>A carteira precisa de um nome.</translation>
    </message>
    <message>
        <source>A wallet&apos;s name cannot hold &quot;/&quot;.</source>
        <translation>O nome de uma carteira não pode conter &quot;/&quot;.</translation>
    </message>
    <message>
        <source>Type the wallet&apos;s password twice.</source>
        <translation>Digite a senha da carteira duas vezes.</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>As duas senhas são diferentes.</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>fraca</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>razoável</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>Other folder...</source>
        <translation>Outra pasta...</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Create wallet</source>
        <translation>Criar carteira</translation>
    </message>
    <message>
        <source>Wallet &amp;name:</source>
        <translation>&amp;Nome da carteira:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Arquivo:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Senha:</translation>
    </message>
    <message>
        <source>&amp;Confirm password:</source>
        <translation>&amp;Confirmar senha:</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Força:</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Força</translation>
    </message>
    <message>
        <source>Import: %1</source>
        <translation>Importar: %1</translation>
    </message>
    <message>
        <source>Create wallet and import</source>
        <translation>Criar carteira e importar</translation>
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
        <translation>Em caso de perda, ligue:</translation>
    </message>
    <message>
        <source>Expires : </source>
        <translation>Validade : </translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>Mostrar senha</translation>
    </message>
    <message>
        <source>Hide Password</source>
        <translation>Ocultar senha</translation>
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
        <translation> Conta</translation>
    </message>
    <message>
        <source>Sort Code : </source>
        <translation>Agência : </translation>
    </message>
    <message>
        <source>SWIFT : </source>
        <translation>SWIFT : </translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Telefone:</translation>
    </message>
    <message>
        <source>Access Number : </source>
        <translation>Nº de acesso : </translation>
    </message>
    <message>
        <source>Card Number : </source>
        <translation>Nº do cartão : </translation>
    </message>
    <message>
        <source>Call if card is lost: </source>
        <translation>Em caso de perda: </translation>
    </message>
    <message>
        <source>Licence Number : </source>
        <translation>Placa : </translation>
    </message>
    <message>
        <source>Expires On  : </source>
        <translation>Validade  : </translation>
    </message>
    <message>
        <source>Vehicle Number : </source>
        <translation>Chassi : </translation>
    </message>
    <message>
        <source>Cylinders : </source>
        <translation>Cilindros : </translation>
    </message>
    <message>
        <source>Insurance Company : </source>
        <translation>Seguradora : </translation>
    </message>
    <message>
        <source>Policy Number : </source>
        <translation>Nº da apólice : </translation>
    </message>
    <message>
        <source>Insurance Phone : </source>
        <translation>Tel. seguradora : </translation>
    </message>
    <message>
        <source>Insurance Expired On: </source>
        <translation>Seguro vence em: </translation>
    </message>
    <message>
        <source>Suit : </source>
        <translation>Terno : </translation>
    </message>
    <message>
        <source>Waist : </source>
        <translation>Cintura : </translation>
    </message>
    <message>
        <source>Inseam : </source>
        <translation>Entreperna : </translation>
    </message>
    <message>
        <source>Shoe : </source>
        <translation>Calçado : </translation>
    </message>
    <message>
        <source>Pants : </source>
        <translation>Calça : </translation>
    </message>
    <message>
        <source>Shirt : </source>
        <translation>Camisa : </translation>
    </message>
    <message>
        <source>Skirt : </source>
        <translation>Saia : </translation>
    </message>
    <message>
        <source>Neck : </source>
        <translation>Colarinho : </translation>
    </message>
    <message>
        <source>Glove : </source>
        <translation>Luva : </translation>
    </message>
    <message>
        <source>Work Phone : </source>
        <translation>Tel. com. : </translation>
    </message>
    <message>
        <source>Home Phone : </source>
        <translation>Tel. res. : </translation>
    </message>
    <message>
        <source>Fax : </source>
        <translation>Fax : </translation>
    </message>
    <message>
        <source>Lock : </source>
        <translation>Cadeado : </translation>
    </message>
    <message>
        <source>Location : </source>
        <translation>Local : </translation>
    </message>
    <message>
        <source>License Number : </source>
        <translation>Nº da CNH : </translation>
    </message>
    <message>
        <source>State/City/Location: </source>
        <translation>Estado/Cidade/Local: </translation>
    </message>
    <message>
        <source>Date Issued : </source>
        <translation>Emissão : </translation>
    </message>
    <message>
        <source>Expiration Date : </source>
        <translation>Validade : </translation>
    </message>
    <message>
        <source>Emergency Numbers</source>
        <translation>Emergência</translation>
    </message>
    <message>
        <source>Fire : </source>
        <translation>Bombeiros : </translation>
    </message>
    <message>
        <source>Ambulance : </source>
        <translation>Ambulância : </translation>
    </message>
    <message>
        <source>Police : </source>
        <translation>Polícia : </translation>
    </message>
    <message>
        <source>Doctor : </source>
        <translation>Médico : </translation>
    </message>
    <message>
        <source>Poison : </source>
        <translation>Intoxicação : </translation>
    </message>
    <message>
        <source> : </source>
        <translation> : </translation>
    </message>
    <message>
        <source>Id Number : </source>
        <translation>Nº de identificação : </translation>
    </message>
    <message>
        <source>Group : </source>
        <translation>Grupo : </translation>
    </message>
    <message>
        <source>Plan : </source>
        <translation>Plano : </translation>
    </message>
    <message>
        <source>Telephone : </source>
        <translation>Telefone : </translation>
    </message>
    <message>
        <source>Plan Sponsor : </source>
        <translation>Operadora : </translation>
    </message>
    <message>
        <source>Type : </source>
        <translation>Tipo : </translation>
    </message>
    <message>
        <source>Expires On : </source>
        <translation>Validade : </translation>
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
        <translation>Diâmetro </translation>
    </message>
    <message>
        <source>Power </source>
        <translation>Grau </translation>
    </message>
    <message>
        <source>Left </source>
        <translation>OE </translation>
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
        <translation>Nº de sócio : </translation>
    </message>
    <message>
        <source>ExpiresOn : </source>
        <translation>Validade : </translation>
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
        <translation>Passaporte </translation>
    </message>
    <message>
        <source>Surname </source>
        <translation>Sobrenome </translation>
    </message>
    <message>
        <source>Given Names : </source>
        <translation>Nome : </translation>
    </message>
    <message>
        <source>Nationality : </source>
        <translation>Nacionalidade : </translation>
    </message>
    <message>
        <source>Sex : </source>
        <translation>Sexo : </translation>
    </message>
    <message>
        <source>Date Of Birth: </source>
        <translation>Nascimento: </translation>
    </message>
    <message>
        <source>Birth Place: </source>
        <translation>Naturalidade: </translation>
    </message>
    <message>
        <source>Date Of Issue : </source>
        <translation>Emissão : </translation>
    </message>
    <message>
        <source>Date Of Expiry : </source>
        <translation>Validade : </translation>
    </message>
    <message>
        <source>System : </source>
        <translation>Sistema : </translation>
    </message>
    <message>
        <source>Username : </source>
        <translation>Usuário : </translation>
    </message>
    <message>
        <source>Access Info : </source>
        <translation>Acesso : </translation>
    </message>
    <message>
        <source>Drug Name : </source>
        <translation>Medicamento : </translation>
    </message>
    <message>
        <source>Amount : </source>
        <translation>Dose : </translation>
    </message>
    <message>
        <source>When To Take : </source>
        <translation>Quando tomar : </translation>
    </message>
    <message>
        <source>Brand : </source>
        <translation>Marca : </translation>
    </message>
    <message>
        <source>Purchase Date : </source>
        <translation>Data da compra : </translation>
    </message>
    <message>
        <source>Pharmacy : </source>
        <translation>Farmácia : </translation>
    </message>
    <message>
        <source>Doctors Phone : </source>
        <translation>Tel. médico : </translation>
    </message>
    <message>
        <source>Serial Number : </source>
        <translation>Nº de série : </translation>
    </message>
    <message>
        <source>Model Number : </source>
        <translation>Nº do modelo : </translation>
    </message>
    <message>
        <source>Purchase Location : </source>
        <translation>Local da compra : </translation>
    </message>
    <message>
        <source>Social Security</source>
        <translation>Previdência Social</translation>
    </message>
    <message>
        <source>Manufacturer : </source>
        <translation>Fabricante : </translation>
    </message>
    <message>
        <source>Version : </source>
        <translation>Versão : </translation>
    </message>
    <message>
        <source>Purchased Form : </source>
        <translation>Comprado de : </translation>
    </message>
    <message>
        <source>Play : </source>
        <translation>Ouvir : </translation>
    </message>
    <message>
        <source>Delete It : </source>
        <translation>Apagar : </translation>
    </message>
    <message>
        <source>Save : </source>
        <translation>Salvar : </translation>
    </message>
    <message>
        <source>Record : </source>
        <translation>Gravar : </translation>
    </message>
    <message>
        <source>Next : </source>
        <translation>Próxima : </translation>
    </message>
    <message>
        <source>Prev : </source>
        <translation>Anterior : </translation>
    </message>
    <message>
        <source>Rewind : </source>
        <translation>Voltar : </translation>
    </message>
    <message>
        <source>FFwd : </source>
        <translation>Avançar : </translation>
    </message>
    <message>
        <source>Help : </source>
        <translation>Ajuda : </translation>
    </message>
    <message>
        <source>Password : </source>
        <translation>Senha : </translation>
    </message>
    <message>
        <source>Voter Number : </source>
        <translation>Nº do título : </translation>
    </message>
    <message>
        <source>Ward : </source>
        <translation>Zona : </translation>
    </message>
    <message>
        <source>Precinct : </source>
        <translation>Seção : </translation>
    </message>
    <message>
        <source>Issue Date : </source>
        <translation>Emissão : </translation>
    </message>
    <message>
        <source>Voting Location : </source>
        <translation>Local de votação : </translation>
    </message>
    <message>
        <source>Congress : </source>
        <translation>Congresso : </translation>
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
        <translation>Deputado</translation>
    </message>
    <message>
        <source>Site Name : </source>
        <translation>Site : </translation>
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
        <translation>Nome do cartão:</translation>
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
        <translation>Número da conta:</translation>
    </message>
    <message>
        <source>Account Type:</source>
        <translation>Tipo de conta:</translation>
    </message>
    <message>
        <source>PIN Number:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>Phone Number:</source>
        <translation>Telefone:</translation>
    </message>
    <message>
        <source>Sort Code:</source>
        <translation>Agência:</translation>
    </message>
    <message>
        <source>SWIFT Code:</source>
        <translation>Código SWIFT:</translation>
    </message>
    <message>
        <source>Person Name:</source>
        <translation>Nome da pessoa:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Card Provider:</source>
        <translation>Emissor do cartão:</translation>
    </message>
    <message>
        <source>Access Number:</source>
        <translation>Número de acesso:</translation>
    </message>
    <message>
        <source>Card Number:</source>
        <translation>Número do cartão:</translation>
    </message>
    <message>
        <source>Number To Call If Card Is Lost:</source>
        <translation>Número para ligar em caso de perda:</translation>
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
        <translation>Ano:</translation>
    </message>
    <message>
        <source>Cylinders:</source>
        <translation>Cilindros:</translation>
    </message>
    <message>
        <source>License Number:</source>
        <translation>Placa:</translation>
    </message>
    <message>
        <source>Expires On:</source>
        <translation>Validade:</translation>
    </message>
    <message>
        <source>Vehicle Number:</source>
        <translation>Chassi:</translation>
    </message>
    <message>
        <source>Insurance Company:</source>
        <translation>Seguradora:</translation>
    </message>
    <message>
        <source>Policy Number:</source>
        <translation>Número da apólice:</translation>
    </message>
    <message>
        <source>Insurance Phone:</source>
        <translation>Telefone da seguradora:</translation>
    </message>
    <message>
        <source>Insurance Expires On:</source>
        <translation>Seguro vence em:</translation>
    </message>
    <message>
        <source>Size For:</source>
        <translation>Tamanhos de:</translation>
    </message>
    <message>
        <source>Suit:</source>
        <translation>Terno:</translation>
    </message>
    <message>
        <source>Waist:</source>
        <translation>Cintura:</translation>
    </message>
    <message>
        <source>Inseam:</source>
        <translation>Entreperna:</translation>
    </message>
    <message>
        <source>Shoe:</source>
        <translation>Calçado:</translation>
    </message>
    <message>
        <source>Pants:</source>
        <translation>Calça:</translation>
    </message>
    <message>
        <source>Skirt:</source>
        <translation>Saia:</translation>
    </message>
    <message>
        <source>Shirt:</source>
        <translation>Camisa:</translation>
    </message>
    <message>
        <source>Neck:</source>
        <translation>Colarinho:</translation>
    </message>
    <message>
        <source>Glove:</source>
        <translation>Luva:</translation>
    </message>
    <message>
        <source>Lock:</source>
        <translation>Cadeado:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Local:</translation>
    </message>
    <message>
        <source>Combination:</source>
        <translation>Combinação:</translation>
    </message>
    <message>
        <source>Card name:</source>
        <translation>Nome do cartão:</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Sobrenome:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Tratamento:</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Work Phone:</source>
        <translation>Telefone comercial:</translation>
    </message>
    <message>
        <source>Home Phone:</source>
        <translation>Telefone residencial:</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Endereço:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Cidade:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>ZIP:</source>
        <translation>CEP:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>País:</translation>
    </message>
    <message>
        <source>Card type:</source>
        <translation>Tipo de cartão:</translation>
    </message>
    <message>
        <source>Expiration date:</source>
        <translation>Data de validade:</translation>
    </message>
    <message>
        <source>Cardholder:</source>
        <translation>Titular:</translation>
    </message>
    <message>
        <source>Number to Call If Card Is lost Or Stolen:</source>
        <translation>Número para ligar em caso de perda ou roubo do cartão:</translation>
    </message>
    <message>
        <source>Driver&apos;s License Number:</source>
        <translation>Número da CNH:</translation>
    </message>
    <message>
        <source>State/City/Location:</source>
        <translation>Estado/Cidade/Local:</translation>
    </message>
    <message>
        <source>Date Issued:</source>
        <translation>Data de emissão:</translation>
    </message>
    <message>
        <source>Expiration Date:</source>
        <translation>Data de validade:</translation>
    </message>
    <message>
        <source>Fire:</source>
        <translation>Bombeiros:</translation>
    </message>
    <message>
        <source>Ambulance:</source>
        <translation>Ambulância:</translation>
    </message>
    <message>
        <source>Police:</source>
        <translation>Polícia:</translation>
    </message>
    <message>
        <source>Doctor:</source>
        <translation>Médico:</translation>
    </message>
    <message>
        <source>Poison:</source>
        <translation>Centro de intoxicações:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Fonte:</translation>
    </message>
    <message>
        <source>ID Number:</source>
        <translation>Número de identificação:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Plan:</source>
        <translation>Plano:</translation>
    </message>
    <message>
        <source>Phone Number :</source>
        <translation>Telefone:</translation>
    </message>
    <message>
        <source>Plan Sponsor:</source>
        <translation>Operadora:</translation>
    </message>
    <message>
        <source>Card Title:</source>
        <translation>Título do cartão:</translation>
    </message>
    <message>
        <source>Country or Organization:</source>
        <translation>País ou organização:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Policy No:</source>
        <translation>Nº da apólice:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Telefone:</translation>
    </message>
    <message>
        <source>Lens Type:</source>
        <translation>Tipo de lente:</translation>
    </message>
    <message>
        <source>R. eye:</source>
        <translation>Olho dir.:</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Grau:</translation>
    </message>
    <message>
        <source>Base Curve:</source>
        <translation>Curva base:</translation>
    </message>
    <message>
        <source>Diam.:</source>
        <translation>Diâm.:</translation>
    </message>
    <message>
        <source>L. eye:</source>
        <translation>Olho esq.:</translation>
    </message>
    <message>
        <source>Pupil Distance(mm.):</source>
        <translation>Distância pupilar (mm):</translation>
    </message>
    <message>
        <source>Doctor&apos;s Name:</source>
        <translation>Nome do médico:</translation>
    </message>
    <message>
        <source>Doctor&apos;s Phone #:</source>
        <translation>Telefone do médico:</translation>
    </message>
    <message>
        <source>Library Name:</source>
        <translation>Biblioteca:</translation>
    </message>
    <message>
        <source>Library Card Number:</source>
        <translation>Número da carteirinha da biblioteca:</translation>
    </message>
    <message>
        <source>Company (airline, hotel, rental agency):</source>
        <translation>Empresa (companhia aérea, hotel, locadora):</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Telefone:</translation>
    </message>
    <message>
        <source>Expires on:</source>
        <translation>Validade:</translation>
    </message>
    <message>
        <source>State Code:</source>
        <translation>Código do país:</translation>
    </message>
    <message>
        <source>Passport No:</source>
        <translation>Nº do passaporte:</translation>
    </message>
    <message>
        <source>Surname:</source>
        <translation>Sobrenome:</translation>
    </message>
    <message>
        <source>Given Names:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Sexo:</translation>
    </message>
    <message>
        <source>Birth Date:</source>
        <translation>Data de nascimento:</translation>
    </message>
    <message>
        <source>Place of Birth:</source>
        <translation>Local de nascimento:</translation>
    </message>
    <message>
        <source>Nationality:</source>
        <translation>Nacionalidade:</translation>
    </message>
    <message>
        <source>Date of issue:</source>
        <translation>Data de emissão:</translation>
    </message>
    <message>
        <source>Date of expiration:</source>
        <translation>Data de validade:</translation>
    </message>
    <message>
        <source>Authority:</source>
        <translation>Autoridade:</translation>
    </message>
    <message>
        <source>System:</source>
        <translation>Sistema:</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nome de usuário:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Access info (phone number or URL):</source>
        <translation>Informações de acesso (telefone ou URL):</translation>
    </message>
    <message>
        <source>Drug Name:</source>
        <translation>Medicamento:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Dose:</translation>
    </message>
    <message>
        <source>When To Take:</source>
        <translation>Quando tomar:</translation>
    </message>
    <message>
        <source>Brand:</source>
        <translation>Marca:</translation>
    </message>
    <message>
        <source>Purchase Date:</source>
        <translation>Data da compra:</translation>
    </message>
    <message>
        <source>Pharmacy:</source>
        <translation>Farmácia:</translation>
    </message>
    <message>
        <source>Doctor&apos;s Phone No:</source>
        <translation>Telefone do médico:</translation>
    </message>
    <message>
        <source>Product:</source>
        <translation>Produto:</translation>
    </message>
    <message>
        <source>Serial No:</source>
        <translation>Nº de série:</translation>
    </message>
    <message>
        <source>Model No:</source>
        <translation>Nº do modelo:</translation>
    </message>
    <message>
        <source>Purchase Location:</source>
        <translation>Local da compra:</translation>
    </message>
    <message>
        <source>SSN:</source>
        <translation>Nº da Previdência Social:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versão:</translation>
    </message>
    <message>
        <source>Manifacturer:</source>
        <translation>Fabricante:</translation>
    </message>
    <message>
        <source>Purchased From:</source>
        <translation>Comprado de:</translation>
    </message>
    <message>
        <source>Access No:</source>
        <translation>Nº de acesso:</translation>
    </message>
    <message>
        <source>Play:</source>
        <translation>Ouvir:</translation>
    </message>
    <message>
        <source>Next:</source>
        <translation>Próxima:</translation>
    </message>
    <message>
        <source>Prev:</source>
        <translation>Anterior:</translation>
    </message>
    <message>
        <source>Record:</source>
        <translation>Gravar:</translation>
    </message>
    <message>
        <source>FFwd:</source>
        <translation>Avançar:</translation>
    </message>
    <message>
        <source>Help:</source>
        <translation>Ajuda:</translation>
    </message>
    <message>
        <source>Del:</source>
        <translation>Apagar:</translation>
    </message>
    <message>
        <source>Save:</source>
        <translation>Salvar:</translation>
    </message>
    <message>
        <source>Rewind:</source>
        <translation>Voltar:</translation>
    </message>
    <message>
        <source>Voter number:</source>
        <translation>Número do título de eleitor:</translation>
    </message>
    <message>
        <source>Wand:</source>
        <translation>Zona:</translation>
    </message>
    <message>
        <source>Precinct:</source>
        <translation>Seção:</translation>
    </message>
    <message>
        <source>Issue date:</source>
        <translation>Data de emissão:</translation>
    </message>
    <message>
        <source>Voting location:</source>
        <translation>Local de votação:</translation>
    </message>
    <message>
        <source>Congress:</source>
        <translation>Congresso:</translation>
    </message>
    <message>
        <source>State Senate:</source>
        <translation>Senado estadual:</translation>
    </message>
    <message>
        <source>State Representative:</source>
        <translation>Deputado estadual:</translation>
    </message>
    <message>
        <source>Site Name:</source>
        <translation>Nome do site:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome de usuário:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Bank Account</source>
        <translation>Conta bancária</translation>
    </message>
    <message>
        <source>Birthday Card</source>
        <translation>Cartão de aniversário</translation>
    </message>
    <message>
        <source>Calling Card</source>
        <translation>Cartão telefônico</translation>
    </message>
    <message>
        <source>Car Info</source>
        <translation>Veículo</translation>
    </message>
    <message>
        <source>Clothes Size</source>
        <translation>Tamanhos de roupa</translation>
    </message>
    <message>
        <source>Combination Lock</source>
        <translation>Cadeado com segredo</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contato</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Cartão de crédito</translation>
    </message>
    <message>
        <source>Driver&apos;s License</source>
        <translation>Carteira de motorista</translation>
    </message>
    <message>
        <source>Driver License</source>
        <translation>Carteira de motorista</translation>
    </message>
    <message>
        <source>Emergensy Numbes</source>
        <translation>Números de emergência</translation>
    </message>
    <message>
        <source>Emergency Numbers</source>
        <translation>Números de emergência</translation>
    </message>
    <message>
        <source>Free form</source>
        <translation>Texto livre</translation>
    </message>
    <message>
        <source>Free Form</source>
        <translation>Texto livre</translation>
    </message>
    <message>
        <source>General purpose</source>
        <translation>Uso geral</translation>
    </message>
    <message>
        <source>General Purpose</source>
        <translation>Uso geral</translation>
    </message>
    <message>
        <source>Health numbers</source>
        <translation>Números de saúde</translation>
    </message>
    <message>
        <source>Health Number</source>
        <translation>Número de saúde</translation>
    </message>
    <message>
        <source>ID Card</source>
        <translation>Carteira de identidade</translation>
    </message>
    <message>
        <source>Insurance Policy</source>
        <translation>Apólice de seguro</translation>
    </message>
    <message>
        <source>Lens prescription</source>
        <translation>Receita de lentes</translation>
    </message>
    <message>
        <source>Lens Prescription</source>
        <translation>Receita de lentes</translation>
    </message>
    <message>
        <source>Library card</source>
        <translation>Carteirinha de biblioteca</translation>
    </message>
    <message>
        <source>Library Card</source>
        <translation>Carteirinha de biblioteca</translation>
    </message>
    <message>
        <source>Membership info</source>
        <translation>Cartão de sócio</translation>
    </message>
    <message>
        <source>Membership Info</source>
        <translation>Cartão de sócio</translation>
    </message>
    <message>
        <source>Passport info</source>
        <translation>Passaporte</translation>
    </message>
    <message>
        <source>Passport Info</source>
        <translation>Passaporte</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Prescription</source>
        <translation>Receita médica</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Social Security Number</source>
        <translation>Número da Previdência Social</translation>
    </message>
    <message>
        <source>Software Serial Number</source>
        <translation>Número de série de software</translation>
    </message>
    <message>
        <source>Voice mail info</source>
        <translation>Correio de voz</translation>
    </message>
    <message>
        <source>Voice Mail Info</source>
        <translation>Correio de voz</translation>
    </message>
    <message>
        <source>Voter card</source>
        <translation>Título de eleitor</translation>
    </message>
    <message>
        <source>Card Voter Card</source>
        <translation>Título de eleitor</translation>
    </message>
    <message>
        <source>Web Site</source>
        <translation>Site</translation>
    </message>
</context>
<context>
    <name>CardKind</name>
    <message>
        <source>Bank Account</source>
        <translation>Conta bancária</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Aniversário</translation>
    </message>
    <message>
        <source>Calling Card</source>
        <translation>Cartão telefônico</translation>
    </message>
    <message>
        <source>Car Info</source>
        <translation>Veículo</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Clothes Sizes</source>
        <translation>Tamanhos de roupa</translation>
    </message>
    <message>
        <source>Combination Lock</source>
        <translation>Cadeado com segredo</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contato</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Cartão de crédito</translation>
    </message>
    <message>
        <source>Driver&apos;s License</source>
        <translation>Carteira de motorista</translation>
    </message>
    <message>
        <source>Emergency Numbers</source>
        <translation>Números de emergência</translation>
    </message>
    <message>
        <source>Free Form</source>
        <translation>Texto livre</translation>
    </message>
    <message>
        <source>General Purpose</source>
        <translation>Uso geral</translation>
    </message>
    <message>
        <source>Health Numbers</source>
        <translation>Números de saúde</translation>
    </message>
    <message>
        <source>ID Card</source>
        <translation>Carteira de identidade</translation>
    </message>
    <message>
        <source>Insurance Policy</source>
        <translation>Apólice de seguro</translation>
    </message>
    <message>
        <source>Lens Prescription</source>
        <translation>Receita de lentes</translation>
    </message>
    <message>
        <source>Library Card</source>
        <translation>Carteirinha de biblioteca</translation>
    </message>
    <message>
        <source>Membership Info</source>
        <translation>Cartão de sócio</translation>
    </message>
    <message>
        <source>Passport Info</source>
        <translation>Passaporte</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Prescription</source>
        <translation>Receita médica</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Social Security Number</source>
        <translation>Número da Previdência Social</translation>
    </message>
    <message>
        <source>Software Serial Number</source>
        <translation>Número de série de software</translation>
    </message>
    <message>
        <source>Voice Mail Info</source>
        <translation>Correio de voz</translation>
    </message>
    <message>
        <source>Voter Card</source>
        <translation>Título de eleitor</translation>
    </message>
    <message>
        <source>Web Site</source>
        <translation>Site</translation>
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
        <translation>%1 copiado para a área de transferência, apagado em %2 s</translation>
    </message>
    <message>
        <source>Clipboard cleared</source>
        <translation>Área de transferência apagada</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Criar um novo documento
Novo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Abrir um documento existente
Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primir...</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Imprimir o documento ativo
Imprimir</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>&amp;Configurar impressão...</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Alterar a impressora e as opções de impressão
Configurar impressão</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>Add the passwords exported by another password manager
Import</source>
        <translation>Adicionar as senhas exportadas por outro gerenciador de senhas
Importar</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>Write the cards in another password manager&apos;s format
Export</source>
        <translation>Gravar os cartões no formato de outro gerenciador de senhas
Exportar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Sair do aplicativo; pergunta se deve salvar os documentos
Sair</translation>
    </message>
    <message>
        <source>&amp;Export </source>
        <translation>&amp;Exportar </translation>
    </message>
    <message>
        <source>Export Contents to Text File</source>
        <translation>Exportar o conteúdo para um arquivo de texto</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Bloquear</translation>
    </message>
    <message>
        <source>Lock Wallet
Lock</source>
        <translation>Bloquear a carteira
Bloquear</translation>
    </message>
    <message>
        <source>&amp;Options ...</source>
        <translation>&amp;Opções...</translation>
    </message>
    <message>
        <source>Change Options</source>
        <translation>Alterar opções</translation>
    </message>
    <message>
        <source>&amp;Password ...</source>
        <translation>&amp;Senha...</translation>
    </message>
    <message>
        <source>&amp;Health Report...</source>
        <translation>&amp;Relatório de saúde...</translation>
    </message>
    <message>
        <source>Find weak, reused and breached passwords and cards that expire
Health Report</source>
        <translation>Encontrar senhas fracas, reutilizadas e vazadas e cartões que vencem
Relatório de saúde</translation>
    </message>
    <message>
        <source>Copy One-Time C&amp;ode</source>
        <translation>Copiar código &amp;de uso único</translation>
    </message>
    <message>
        <source>Copy the card&apos;s one-time code
Copy One-Time Code</source>
        <translation>Copiar o código de uso único do cartão
Copiar código de uso único</translation>
    </message>
    <message>
        <source>&amp;Security...</source>
        <translation>&amp;Segurança...</translation>
    </message>
    <message>
        <source>Choose how the wallet file is encrypted
Security</source>
        <translation>Escolher como o arquivo da carteira é criptografado
Segurança</translation>
    </message>
    <message>
        <source>&amp;Delete Category</source>
        <translation>Excluir ca&amp;tegoria</translation>
    </message>
    <message>
        <source>Delete C&amp;ard</source>
        <translation>Excluir &amp;cartão</translation>
    </message>
    <message>
        <source>Edit Ca&amp;tegory</source>
        <translation>Editar cate&amp;goria</translation>
    </message>
    <message>
        <source>&amp;Edit Card</source>
        <translation>&amp;Editar cartão</translation>
    </message>
    <message>
        <source>New Cate&amp;gory</source>
        <translation>Nova catego&amp;ria</translation>
    </message>
    <message>
        <source>Create New Category
New Category</source>
        <translation>Criar uma nova categoria
Nova categoria</translation>
    </message>
    <message>
        <source>&amp;New Card</source>
        <translation>&amp;Novo cartão</translation>
    </message>
    <message>
        <source>Create New Card\New Card</source>
        <translation>Criar um novo cartão\Novo cartão</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Delete Category/Card
Delete</source>
        <translation>Excluir categoria ou cartão
Excluir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Edit the selected card or category
Edit</source>
        <translation>Editar o cartão ou a categoria selecionada
Editar</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Find
Find</source>
        <translation>Localizar
Localizar</translation>
    </message>
    <message>
        <source>Find P&amp;rev ...</source>
        <translation>Localizar &amp;anterior...</translation>
    </message>
    <message>
        <source>Find Prev
Prev</source>
        <translation>Localizar anterior
Anterior</translation>
    </message>
    <message>
        <source>Find Ne&amp;xt ...</source>
        <translation>Localizar &amp;próximo...</translation>
    </message>
    <message>
        <source>Find Next
Next</source>
        <translation>Localizar próximo
Próximo</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>Pesquisa &amp;instantânea</translation>
    </message>
    <message>
        <source>Find cards as you type
Search</source>
        <translation>Encontrar cartões enquanto você digita
Pesquisar</translation>
    </message>
    <message>
        <source>Copy Se&amp;cret</source>
        <translation>Copiar &amp;segredo</translation>
    </message>
    <message>
        <source>Copy the card&apos;s password or PIN to the clipboard
Copy Secret</source>
        <translation>Copiar a senha ou o PIN do cartão para a área de transferência
Copiar segredo</translation>
    </message>
    <message>
        <source>Copy &amp;User Name</source>
        <translation>Copiar nome de usuári&amp;o</translation>
    </message>
    <message>
        <source>Copy the card&apos;s user name or number to the clipboard
Copy User Name</source>
        <translation>Copiar o nome de usuário ou o número do cartão para a área de transferência
Copiar nome de usuário</translation>
    </message>
    <message>
        <source>Open UR&amp;L</source>
        <translation>Abrir &amp;URL</translation>
    </message>
    <message>
        <source>Open the card&apos;s web or mail address
Open URL</source>
        <translation>Abrir o endereço web ou de e-mail do cartão
Abrir URL</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Recortar a seleção e colocá-la na área de transferência
Recortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Copiar a seleção e colocá-la na área de transferência
Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Inserir o conteúdo da área de transferência
Colar</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Tópicos da ajuda</translation>
    </message>
    <message>
        <source>List Help topics
Help Topics</source>
        <translation>Listar os tópicos da ajuda
Tópicos da ajuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DialogTexts</name>
    <message>
        <source>Enter password</source>
        <translation>Digitar senha</translation>
    </message>
    <message>
        <source>Strong format (recommended): the whole wallet encrypted
Unchecked: the classic format the Windows program reads</source>
        <translation>Formato forte (recomendado): a carteira inteira criptografada
Desmarcado: o formato clássico que o programa para Windows lê</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Keep the desktop&apos;s passwords (Secret Service)</source>
        <translation>Guardar as senhas da área de trabalho (Secret Service)</translation>
    </message>
    <message>
        <source>Create category</source>
        <translation>Criar categoria</translation>
    </message>
    <message>
        <source>Edit category</source>
        <translation>Editar categoria</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Last Opened File Does not Exist !</source>
        <translation>O último arquivo aberto não existe!</translation>
    </message>
    <message>
        <source>Keldra files (*.wal)|*.wal|</source>
        <translation>Arquivos do Keldra (*.wal)|*.wal|</translation>
    </message>
</context>
<context>
    <name>EditorTexts</name>
    <message>
        <source>Create New Card</source>
        <translation>Criar novo cartão</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Editar %1</translation>
    </message>
    <message>
        <source>Select Card</source>
        <translation>Escolher cartão</translation>
    </message>
    <message>
        <source>Graphic files|*.bmp;*.jpg;*.gif|All files(*.*)|*.*||</source>
        <translation>Arquivos de imagem|*.bmp;*.jpg;*.gif|Todos os arquivos (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Wave files (*.wav)|*.wav|</source>
        <translation>Arquivos de som (*.wav)|*.wav|</translation>
    </message>
</context>
<context>
    <name>FileFilters</name>
    <message>
        <source>Text Files (*.txt)|*.txt|</source>
        <translation>Arquivos de texto (*.txt)|*.txt|</translation>
    </message>
</context>
<context>
    <name>HealthReport</name>
    <message>
        <source>in the breach list</source>
        <translation>na lista de vazamentos</translation>
    </message>
    <message>
        <source>by the range service</source>
        <translation>pelo serviço de consulta</translation>
    </message>
    <message>
        <source>Licence Expires On</source>
        <translation>Validade da CNH</translation>
    </message>
    <message>
        <source>Insurance Expires On</source>
        <translation>Vencimento do seguro</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Validade</translation>
    </message>
    <message>
        <source>Expiration Date</source>
        <translation>Data de validade</translation>
    </message>
    <message>
        <source>Expires On</source>
        <translation>Validade</translation>
    </message>
    <message>
        <source>Date Of Expiry</source>
        <translation>Data de validade</translation>
    </message>
    <message>
        <source>strength %1 of 4: %2</source>
        <translation>força %1 de 4: %2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3</source>
        <translation>%1 &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: expired on %3</source>
        <translation>%1 &quot;%2&quot;: venceu em %3</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: expires today, %3</source>
        <translation>%1 &quot;%2&quot;: vence hoje, %3</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: expires in 1 day, on %3</source>
        <translation>%1 &quot;%2&quot;: vence em 1 dia, em %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 &quot;%2&quot;: expires in %n days, on %3</source>
        <translation>
            <numerusform>%1 &quot;%2&quot;: vence em %n dia, em %3</numerusform>
            <numerusform>%1 &quot;%2&quot;: vence em %n dias, em %3</numerusform>
        </translation>
    </message>
    <message>
        <source>seen 1 time %1</source>
        <translation>vista 1 vez %1</translation>
    </message>
    <message numerus="yes">
        <source>seen %n times %1</source>
        <translation>
            <numerusform>vista %n vez %1</numerusform>
            <numerusform>vista %n vezes %1</numerusform>
        </translation>
    </message>
    <message>
        <source>seen %1 times %2</source>
        <translation>vista %1 vezes %2</translation>
    </message>
    <message>
        <source>the same password as 1 other card: %1</source>
        <translation>a mesma senha de 1 outro cartão: %1</translation>
    </message>
    <message numerus="yes">
        <source>the same password as %n other cards: %1 and %2 more</source>
        <translation>
            <numerusform>a mesma senha de %n outro cartão: %1 e mais %2</numerusform>
            <numerusform>a mesma senha de %n outros cartões: %1 e mais %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the same password as %n other cards: %1</source>
        <translation>
            <numerusform>a mesma senha de %n outro cartão: %1</numerusform>
            <numerusform>a mesma senha de %n outros cartões: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Common words and passwords are easy to guess.</source>
        <translation>Palavras e senhas comuns são fáceis de adivinhar.</translation>
    </message>
    <message>
        <source>Common words are easy to guess, also with &quot;@&quot; for &quot;a&quot; or &quot;0&quot; for &quot;o&quot;.</source>
        <translation>Palavras comuns são fáceis de adivinhar, também com &quot;@&quot; no lugar de &quot;a&quot; ou &quot;0&quot; no lugar de &quot;o&quot;.</translation>
    </message>
    <message>
        <source>It holds the card&apos;s own name or user name.</source>
        <translation>Contém o próprio nome do cartão ou o nome de usuário.</translation>
    </message>
    <message>
        <source>It holds the card&apos;s own name or user name, with letters swapped for look-alikes.</source>
        <translation>Contém o próprio nome do cartão ou o nome de usuário, com letras trocadas por outras parecidas.</translation>
    </message>
    <message>
        <source>Repeats like &quot;aaa&quot; or &quot;abcabc&quot; are easy to guess.</source>
        <translation>Repetições como &quot;aaa&quot; ou &quot;abcabc&quot; são fáceis de adivinhar.</translation>
    </message>
    <message>
        <source>Sequences like &quot;abc&quot; or &quot;6543&quot; are easy to guess.</source>
        <translation>Sequências como &quot;abc&quot; ou &quot;6543&quot; são fáceis de adivinhar.</translation>
    </message>
    <message>
        <source>Rows and patterns of keys on the keyboard are easy to guess.</source>
        <translation>Fileiras e padrões de teclas do teclado são fáceis de adivinhar.</translation>
    </message>
    <message>
        <source>Dates are easy to guess.</source>
        <translation>Datas são fáceis de adivinhar.</translation>
    </message>
    <message>
        <source>Years are easy to guess.</source>
        <translation>Anos são fáceis de adivinhar.</translation>
    </message>
    <message>
        <source>It is too short: add a few uncommon words.</source>
        <translation>É curta demais: acrescente algumas palavras incomuns.</translation>
    </message>
    <message>
        <source>the year %1 is out of range</source>
        <translation>o ano %1 está fora do intervalo</translation>
    </message>
    <message>
        <source>there is no month %1</source>
        <translation>não existe o mês %1</translation>
    </message>
    <message>
        <source>the month has no day %1</source>
        <translation>o mês não tem o dia %1</translation>
    </message>
    <message>
        <source>not a date this can read</source>
        <translation>não é uma data legível</translation>
    </message>
    <message>
        <source>the number could be a day or a year</source>
        <translation>o número pode ser um dia ou um ano</translation>
    </message>
    <message>
        <source>the day and the month could be either way</source>
        <translation>o dia e o mês podem estar em qualquer ordem</translation>
    </message>
    <message>
        <source>a year alone is not a date</source>
        <translation>um ano sozinho não é uma data</translation>
    </message>
</context>
<context>
    <name>HealthReportModel</name>
    <message>
        <source>Weak passwords</source>
        <translation>Senhas fracas</translation>
    </message>
    <message>
        <source>Reused passwords</source>
        <translation>Senhas reutilizadas</translation>
    </message>
    <message>
        <source>Breached passwords</source>
        <translation>Senhas vazadas</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Vencidos</translation>
    </message>
    <message>
        <source>Expiring soon</source>
        <translation>Vencem em breve</translation>
    </message>
    <message>
        <source>Dates that cannot be read</source>
        <translation>Datas ilegíveis</translation>
    </message>
</context>
<context>
    <name>HealthTexts</name>
    <message>
        <source>Health Report</source>
        <translation>Relatório de saúde</translation>
    </message>
    <message>
        <source>Expiring within (days):</source>
        <translation>Vencem em até (dias):</translation>
    </message>
    <message>
        <source>Breach list file:</source>
        <translation>Arquivo da lista de vazamentos:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>Choose a breach list (SHA-1 hashes, sorted)</source>
        <translation>Escolher uma lista de vazamentos (hashes SHA-1, ordenados)</translation>
    </message>
    <message>
        <source>Look up passwords online (off unless you turn it on)</source>
        <translation>Consultar as senhas on-line (desativado até você ativar)</translation>
    </message>
    <message>
        <source>Only the first 5 characters of each password&apos;s SHA-1 hash leave this computer;
the service answers with every hash that starts with them, and the match is made here.</source>
        <translation>Só os 5 primeiros caracteres do hash SHA-1 de cada senha saem deste computador;
o serviço responde com todos os hashes que começam com eles, e a comparação é feita aqui.</translation>
    </message>
    <message>
        <source>Range service address:</source>
        <translation>Endereço do serviço de consulta:</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Go to Card</source>
        <translation>Ir para o cartão</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Cartão</translation>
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
        <translation>Exportações de outros gerenciadores de senhas (*.xml *.csv *.json);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Keldra cannot tell which format this file is in:
&quot;%1&quot;
%2</source>
        <translation>O Keldra não consegue identificar o formato deste arquivo:
&quot;%1&quot;
%2</translation>
    </message>
    <message>
        <source>This file could be in more than one format:
&quot;%1&quot;
%2</source>
        <translation>Este arquivo pode estar em mais de um formato:
&quot;%1&quot;
%2</translation>
    </message>
    <message>
        <source>Which one is it?</source>
        <translation>Qual é?</translation>
    </message>
</context>
<context>
    <name>ImportSummary</name>
    <message>
        <source>Imported from %1 into %2:</source>
        <translation>Importado de %1 para %2:</translation>
    </message>
    <message>
        <source>  categories: %1</source>
        <translation>  categorias: %1</translation>
    </message>
    <message>
        <source>  cards: %1</source>
        <translation>  cartões: %1</translation>
    </message>
    <message>
        <source>  cards: %1 (%2)</source>
        <translation>  cartões: %1 (%2)</translation>
    </message>
    <message>
        <source>  values moved into notes: %1</source>
        <translation>  valores movidos para as notas: %1</translation>
    </message>
    <message>
        <source>  too large to be sealed, in &quot;%1&quot; (not encrypted): %2</source>
        <translation>  grandes demais para serem lacrados, em &quot;%1&quot; (não criptografados): %2</translation>
    </message>
    <message>
        <source>  skipped: %1</source>
        <translation>  ignorados: %1</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Ferramentas</translation>
    </message>
    <message>
        <source>&amp;Wallet</source>
        <translation>&amp;Carteira</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Card name can not be empty string</source>
        <translation>O nome do cartão não pode ficar vazio</translation>
    </message>
    <message>
        <source>This wallet is kept in the classic format, the one the Windows program reads: it seals each card of an encrypted category in 4096 bytes at most and leaves the rest of the file readable.
Convert it to the strong format before the import? The whole wallet is then encrypted and takes every entry whole; the Windows program cannot open it.
Yes: convert, then import. No: import into the classic wallet. Cancel: import nothing.</source>
        <translation>Esta carteira está no formato clássico, o que o programa para Windows lê: ele lacra cada cartão de uma categoria criptografada em no máximo 4096 bytes e deixa o restante do arquivo legível.
Converter para o formato forte antes da importação? A carteira inteira passa a ser criptografada e aceita cada entrada inteira; o programa para Windows não conseguirá abri-la.
Sim: converter e importar. Não: importar na carteira clássica. Cancelar: não importar nada.</translation>
    </message>
    <message>
        <source>Cant save the category</source>
        <translation>Não foi possível salvar a categoria</translation>
    </message>
    <message>
        <source>Nothing was imported: the wallet is as it was.</source>
        <translation>Nada foi importado: a carteira está como estava.</translation>
    </message>
    <message>
        <source>This wallet was saved by a newer version of Keldra and cannot be opened here.
Please get the latest version from https://keldra.org/download</source>
        <translation>Esta carteira foi salva por uma versão mais nova do Keldra e não pode ser aberta aqui.
Baixe a versão mais recente em https://keldra.org/download</translation>
    </message>
    <message>
        <source>Please input wallet password in order to upgrade wallet file to last version!</source>
        <translation>Digite a senha da carteira para atualizar o arquivo para a última versão!</translation>
    </message>
    <message>
        <source>Cannot open file!</source>
        <translation>Não foi possível abrir o arquivo!</translation>
    </message>
    <message>
        <source>Cannot create file!</source>
        <translation>Não foi possível criar o arquivo!</translation>
    </message>
    <message>
        <source>Invalid file format!</source>
        <translation>Formato de arquivo inválido!</translation>
    </message>
    <message>
        <source>Can not open read-only files</source>
        <translation>Não é possível abrir arquivos somente leitura</translation>
    </message>
    <message>
        <source>Load unsupported version of CNode!</source>
        <translation>Carregamento de versão não suportada de CNode!</translation>
    </message>
    <message>
        <source>The wallet file is damaged or was changed!</source>
        <translation>O arquivo da carteira está danificado ou foi alterado!</translation>
    </message>
    <message>
        <source>An error occured while reading from file!</source>
        <translation>Ocorreu um erro ao ler o arquivo!</translation>
    </message>
    <message>
        <source>The wallet file was replaced or changed by another program, and the two could not be merged.
Nothing was written to it: the change was not saved.</source>
        <translation>O arquivo da carteira foi substituído ou alterado por outro programa, e os dois não puderam ser mesclados.
Nada foi gravado nele: a alteração não foi salva.</translation>
    </message>
    <message>
        <source>The wallet file was removed by another program.
The wallet was written to it anew.</source>
        <translation>O arquivo da carteira foi removido por outro programa.
A carteira foi gravada nele de novo.</translation>
    </message>
    <message>
        <source>The other copy of this wallet has another password.
Enter it to merge its encrypted categories.</source>
        <translation>A outra cópia desta carteira tem outra senha.
Digite-a para mesclar as categorias criptografadas dela.</translation>
    </message>
    <message>
        <source>An error occured while initializing passwords!</source>
        <translation>Ocorreu um erro ao inicializar as senhas!</translation>
    </message>
    <message>
        <source>Password is incorrect!</source>
        <translation>Senha incorreta!</translation>
    </message>
    <message>
        <source>Wallet is blocked!</source>
        <translation>A carteira está bloqueada por tentativas incorretas!</translation>
    </message>
    <message>
        <source>Wallet is locked!</source>
        <translation>A carteira está bloqueada!</translation>
    </message>
    <message>
        <source>Passwords entered do not match!</source>
        <translation>As senhas digitadas não coincidem!</translation>
    </message>
    <message>
        <source>An error has occured while attempting to set password!</source>
        <translation>Ocorreu um erro ao definir a senha!</translation>
    </message>
    <message>
        <source>New password and retyped password are not the same!</source>
        <translation>A nova senha e a senha redigitada não são iguais!</translation>
    </message>
    <message>
        <source>An error occurred while changing password!</source>
        <translation>Ocorreu um erro ao alterar a senha!</translation>
    </message>
    <message>
        <source>Unable to change password
internal error!</source>
        <translation>Não foi possível alterar a senha
erro interno!</translation>
    </message>
    <message>
        <source>Unable to change password
Old password is wrong!</source>
        <translation>Não foi possível alterar a senha
A senha antiga está errada!</translation>
    </message>
    <message>
        <source>Lock failed. Exiting ...</source>
        <translation>Falha ao bloquear. Saindo...</translation>
    </message>
    <message>
        <source>Decrypt data before exporting?</source>
        <translation>Descriptografar os dados antes de exportar?</translation>
    </message>
    <message>
        <source>Unable to decrypt data</source>
        <translation>Não foi possível descriptografar os dados</translation>
    </message>
    <message>
        <source>Export is done!</source>
        <translation>Exportação concluída!</translation>
    </message>
    <message>
        <source>No matches found!</source>
        <translation>Nenhuma correspondência encontrada!</translation>
    </message>
    <message>
        <source>Application is not installed properly!</source>
        <translation>O aplicativo não está instalado corretamente!</translation>
    </message>
    <message>
        <source>Cannot read Wallet Images</source>
        <translation>Não foi possível ler as imagens da carteira</translation>
    </message>
    <message>
        <source>Clipboard operation fail!</source>
        <translation>Falha na operação da área de transferência!</translation>
    </message>
    <message>
        <source>New password is same as old password!</source>
        <translation>A nova senha é igual à antiga!</translation>
    </message>
    <message>
        <source>New password and confirm password don&apos;t match!</source>
        <translation>A nova senha e a confirmação não coincidem!</translation>
    </message>
    <message>
        <source>Field cannot be empty</source>
        <translation>O campo não pode ficar vazio</translation>
    </message>
    <message>
        <source>Field cannot be 0</source>
        <translation>O campo não pode ser 0</translation>
    </message>
    <message>
        <source>Category name can not be empty string</source>
        <translation>O nome da categoria não pode ficar vazio</translation>
    </message>
    <message>
        <source>File Exist. Overwrite?</source>
        <translation>O arquivo existe. Substituir?</translation>
    </message>
    <message>
        <source>Cant save the card</source>
        <translation>Não foi possível salvar o cartão</translation>
    </message>
    <message>
        <source>The card &quot;%1&quot; was removed while its editor was open.
Keep what you entered as a new card?</source>
        <translation>O cartão &quot;%1&quot; foi removido enquanto o editor dele estava aberto.
Manter o que você digitou como um novo cartão?</translation>
    </message>
    <message>
        <source>What you had open over the wallet waits for its password and would be lost.
Close anyway?</source>
        <translation>O que você tinha aberto sobre a carteira aguarda a senha dela e seria perdido.
Fechar mesmo assim?</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>Não foi possível iniciar a ajuda.</translation>
    </message>
    <message>
        <source>Warning!
Cannot update card in storage!</source>
        <translation>Atenção!
Não foi possível atualizar o cartão no armazenamento!</translation>
    </message>
    <message>
        <source>The category was removed while its dialog was open.</source>
        <translation>A categoria foi removida enquanto a caixa de diálogo dela estava aberta.</translation>
    </message>
    <message>
        <source>Warning!
Cannot update category in storage!</source>
        <translation>Atenção!
Não foi possível atualizar a categoria no armazenamento!</translation>
    </message>
    <message>
        <source>Delete category &apos;%1&apos;. Are you sure?</source>
        <translation>Excluir a categoria &quot;%1&quot;. Tem certeza?</translation>
    </message>
    <message>
        <source>Warning!
Cannot delete category in storage</source>
        <translation>Atenção!
Não foi possível excluir a categoria do armazenamento</translation>
    </message>
    <message>
        <source>Delete &apos;%1&apos;.
 Are you sure?</source>
        <translation>Excluir &quot;%1&quot;.
 Tem certeza?</translation>
    </message>
    <message>
        <source>Warning!
Cannot delete card in storage</source>
        <translation>Atenção!
Não foi possível excluir o cartão do armazenamento</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n cards to &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n cartão exportado para &quot;%1&quot;.</numerusform>
            <numerusform>%n cartões exportados para &quot;%1&quot;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sealed cards were left out: they need the wallet&apos;s password.</source>
        <translation>
            <numerusform>%n cartão lacrado ficou de fora: ele precisa da senha da carteira.</numerusform>
            <numerusform>%n cartões lacrados ficaram de fora: eles precisam da senha da carteira.</numerusform>
        </translation>
    </message>
    <message>
        <source>The exported file is not encrypted: anyone who can read it can read every password in it. Continue?</source>
        <translation>O arquivo exportado não está criptografado: qualquer pessoa que consiga lê-lo pode ler todas as senhas dele. Continuar?</translation>
    </message>
    <message>
        <source>There are not cards in current category!</source>
        <translation>Não há cartões na categoria atual!</translation>
    </message>
    <message>
        <source>Printer would not initalize</source>
        <translation>Não foi possível inicializar a impressora</translation>
    </message>
    <message>
        <source>Could not start page</source>
        <translation>Não foi possível iniciar a página</translation>
    </message>
    <message>
        <source>The printable area of the page is smaller than one card</source>
        <translation>A área imprimível da página é menor que um cartão</translation>
    </message>
    <message>
        <source>Another program, %1, already keeps the desktop&apos;s passwords (Secret Service). Keldra leaves them to it and goes on without them.</source>
        <translation>Outro programa, %1, já guarda as senhas da área de trabalho (Secret Service). O Keldra as deixa com ele e continua sem elas.</translation>
    </message>
    <message>
        <source>Another program already keeps the desktop&apos;s passwords (Secret Service). Keldra leaves them to it and goes on without them.</source>
        <translation>Outro programa já guarda as senhas da área de trabalho (Secret Service). O Keldra as deixa com ele e continua sem elas.</translation>
    </message>
    <message>
        <source>Keldra cannot reach the desktop&apos;s session bus, so it cannot keep the desktop&apos;s passwords (Secret Service).</source>
        <translation>O Keldra não consegue acessar o barramento de sessão da área de trabalho, então não pode guardar as senhas da área de trabalho (Secret Service).</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>processo %1</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (processo %2)</translation>
    </message>
    <message>
        <source>In the classic format anyone who has the file can read the names, the notes, the tree and every card outside sealed categories, and the sealed cards are kept with a 40-bit key.
Write the wallet in the classic format?</source>
        <translation>No formato clássico, qualquer pessoa que tenha o arquivo pode ler os nomes, as notas, a árvore e todos os cartões fora das categorias lacradas, e os cartões lacrados são guardados com uma chave de 40 bits.
Gravar a carteira no formato clássico?</translation>
    </message>
    <message>
        <source>Error while decrypting cards!</source>
        <translation>Erro ao descriptografar os cartões!</translation>
    </message>
    <message>
        <source>Can&apos;t update item in storage!</source>
        <translation>Não foi possível atualizar o item no armazenamento!</translation>
    </message>
</context>
<context>
    <name>NodeMenus</name>
    <message>
        <source>New Card</source>
        <translation>Novo cartão</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>Nova categoria</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
</context>
<context>
    <name>Otp</name>
    <message>
        <source>The card has no one-time code (no otpauth:// line in its notes).</source>
        <translation>O cartão não tem código de uso único (nenhuma linha otpauth:// nas notas).</translation>
    </message>
    <message>
        <source>The one-time code could not be made.</source>
        <translation>Não foi possível gerar o código de uso único.</translation>
    </message>
    <message>
        <source>This is not a one-time code&apos;s URI: it must start with otpauth://totp/.</source>
        <translation>Esta não é a URI de um código de uso único: ela deve começar com otpauth://totp/.</translation>
    </message>
    <message>
        <source>Counter-based codes (otpauth://hotp/) are not supported, only time-based ones (otpauth://totp/).</source>
        <translation>Códigos baseados em contador (otpauth://hotp/) não são suportados, só os baseados em tempo (otpauth://totp/).</translation>
    </message>
    <message>
        <source>The URI names no time-based code: it must start with otpauth://totp/.</source>
        <translation>A URI não indica um código baseado em tempo: ela deve começar com otpauth://totp/.</translation>
    </message>
    <message>
        <source>The URI has no parameters: it needs at least secret=... after a &quot;?&quot;.</source>
        <translation>A URI não tem parâmetros: ela precisa de pelo menos secret=... depois de um &quot;?&quot;.</translation>
    </message>
    <message>
        <source>The URI&apos;s label has a broken %-escape.</source>
        <translation>O rótulo da URI tem um escape % inválido.</translation>
    </message>
    <message>
        <source>The URI has no secret (secret=...).</source>
        <translation>A URI não tem segredo (secret=...).</translation>
    </message>
    <message>
        <source>The secret is empty.</source>
        <translation>O segredo está vazio.</translation>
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
        <translation>Categoria criptografada: os cartões dela só são impressos depois que a senha da carteira for informada.</translation>
    </message>
</context>
<context>
    <name>SearchTexts</name>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Search in Hidden Fields</source>
        <translation>Pesquisar nos campos ocultos</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Diferenciar maiúsculas</translation>
    </message>
    <message>
        <source>Search For:</source>
        <translation>Pesquisar:</translation>
    </message>
    <message>
        <source>Decrypt Categories</source>
        <translation>Descriptografar categorias</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Resultados da pesquisa</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Cartão</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
</context>
<context>
    <name>SecurityTexts</name>
    <message>
        <source>Security</source>
        <translation>Segurança</translation>
    </message>
    <message>
        <source>This wallet is kept in the classic format.</source>
        <translation>Esta carteira está no formato clássico.</translation>
    </message>
    <message>
        <source>This wallet is kept in the strong format.</source>
        <translation>Esta carteira está no formato forte.</translation>
    </message>
    <message>
        <source>Classic: the format of the Windows program</source>
        <translation>Clássico: o formato do programa para Windows</translation>
    </message>
    <message>
        <source>Only the cards of categories marked &quot;Encrypt&quot; are sealed, with a 40-bit key.
Names, notes, the tree and every other card can be read by anyone who has the file.</source>
        <translation>Só os cartões das categorias marcadas como &quot;Criptografar&quot; são lacrados, com uma chave de 40 bits.
Os nomes, as notas, a árvore e todos os outros cartões podem ser lidos por qualquer pessoa que tenha o arquivo.</translation>
    </message>
    <message>
        <source>Strong: encrypt the whole wallet</source>
        <translation>Forte: criptografar a carteira inteira</translation>
    </message>
    <message>
        <source>Everything in the file is encrypted and authenticated under the wallet&apos;s password.
The Windows program cannot open it.</source>
        <translation>Tudo no arquivo é criptografado e autenticado com a senha da carteira.
O programa para Windows não consegue abri-lo.</translation>
    </message>
    <message>
        <source>Only the sealed categories of this wallet are encrypted, with a 40-bit key. The strong format encrypts the whole wallet.</source>
        <translation>Só as categorias lacradas desta carteira são criptografadas, com uma chave de 40 bits. O formato forte criptografa a carteira inteira.</translation>
    </message>
    <message>
        <source>This wallet has no password: anyone who has the file can read everything in it. The strong format encrypts the whole wallet under a password.</source>
        <translation>Esta carteira não tem senha: qualquer pessoa que tenha o arquivo pode ler tudo nele. O formato forte criptografa a carteira inteira com uma senha.</translation>
    </message>
    <message>
        <source>Security...</source>
        <translation>Segurança...</translation>
    </message>
    <message>
        <source>Do not show this again</source>
        <translation>Não mostrar novamente</translation>
    </message>
    <message>
        <source>This wallet is locked</source>
        <translation>Esta carteira está bloqueada</translation>
    </message>
    <message>
        <source>The whole wallet is encrypted. Give its password to see it again.</source>
        <translation>A carteira inteira está criptografada. Digite a senha para vê-la de novo.</translation>
    </message>
    <message>
        <source>What you had open is kept as it was and comes back with the password.</source>
        <translation>O que você tinha aberto é mantido como estava e volta com a senha.</translation>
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
        <translation>Nome</translation>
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
