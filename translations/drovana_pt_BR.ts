<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Drovana</name>
    <message>
        <source>File</source>
        <extracomment>The game window&apos;s menu: start a round, pause, reset or end the game.</extracomment>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>1 Bomb</source>
        <translation>1 bomba</translation>
    </message>
    <message>
        <source>2 Bombs</source>
        <translation>2 bombas</translation>
    </message>
    <message>
        <source>3 Bombs</source>
        <translation>3 bombas</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Unpause</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificuldade</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vazio</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Introdução</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>You Lose</source>
        <translation>Perdeu</translation>
    </message>
    <message>
        <source>Bombs Destroyed:</source>
        <translation>Destruídas:</translation>
    </message>
    <message>
        <source>Ship</source>
        <translation>Nave</translation>
    </message>
    <message>
        <source>Bomb</source>
        <translation>Bomba</translation>
    </message>
    <message>
        <source>A falling bomb: shoot it before it meets the ship.</source>
        <translation>Uma bomba caindo: derrube-a antes que ela atinja a nave.</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>Your laser shot, climbing to the top of the field.</source>
        <translation>Seu tiro de laser, subindo até o topo do campo.</translation>
    </message>
    <message>
        <source>Explosion</source>
        <translation>Explosão</translation>
    </message>
    <message>
        <source>Where a bomb met the ship.</source>
        <translation>Onde uma bomba atingiu a nave.</translation>
    </message>
    <message>
        <source>A bomb met the ship. Steer it back up with the Up arrow.</source>
        <translation>Uma bomba atingiu a nave. Leve-a de volta para cima com a seta para cima.</translation>
    </message>
    <message>
        <source>The score beside it counts the bombs shot down.</source>
        <translation>A pontuação ao lado conta as bombas derrubadas.</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Bombs destroyed so far.</source>
        <translation>Bombas destruídas até agora.</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Prédio</translation>
    </message>
    <message>
        <source>A building of the city skyline.</source>
        <translation>Um prédio da cidade à noite.</translation>
    </message>
    <message>
        <source>Start a round of bombs, pause, reset or exit.</source>
        <translation>Começar uma rodada de bombas, pausar, reiniciar ou sair.</translation>
    </message>
    <message>
        <source>The difficulty level.</source>
        <translation>O nível de dificuldade.</translation>
    </message>
    <message>
        <source>The introduction and the about box.</source>
        <translation>A introdução e a janela Sobre.</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barra de menus</translation>
    </message>
    <message>
        <source>The commands of Drovana.</source>
        <translation>Os comandos do Drovana.</translation>
    </message>
    <message>
        <source>Chooses the item</source>
        <translation>Escolhe o item</translation>
    </message>
    <message>
        <source>Overflow: the score cannot count past 32767. It stays at 32767, and play goes on.</source>
        <translation>Estouro: a pontuação não passa de 32767. Ela fica em 32767 e o jogo continua.</translation>
    </message>
    <message>
        <source>Form1</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>This project was created for the Mid-year. It was used using a lot of timers and other things. Probably could be easier if collections were used. </source>
        <translation>Este projeto foi feito para o semestre. Ele usa muitos temporizadores e outras coisas. Provavelmente seria mais fácil com coleções.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Drovana</source>
        <translation>Sobre o Drovana</translation>
    </message>
    <message>
        <source>How the game was made.</source>
        <translation>Como o jogo foi feito.</translation>
    </message>
    <message>
        <source>The about box&apos;s heading.</source>
        <translation>O título da janela Sobre.</translation>
    </message>
    <message>
        <source>Puts the about box away.</source>
        <translation>Fecha a janela Sobre.</translation>
    </message>
    <message>
        <source>Difficulty Level</source>
        <translation>Nível de dificuldade</translation>
    </message>
    <message>
        <source>Choose your Difficulty leve (1-5)</source>
        <translation>Escolha a dificuldade (1-5)</translation>
    </message>
    <message>
        <source>Type a difficulty level from 1 to 5, then press Ok.</source>
        <translation>Digite um nível de dificuldade de 1 a 5 e pressione OK.</translation>
    </message>
    <message>
        <source>Emblem</source>
        <translation>Emblema</translation>
    </message>
    <message>
        <source>A metal helmet before two crossed blades.</source>
        <translation>Um capacete de metal diante de duas lâminas cruzadas.</translation>
    </message>
    <message>
        <source>What to type in the box below.</source>
        <translation>O que digitar na caixa abaixo.</translation>
    </message>
    <message>
        <source>Difficulty level</source>
        <translation>Nível de dificuldade</translation>
    </message>
    <message>
        <source>A level from 1 to 5.</source>
        <translation>Um nível de 1 a 5.</translation>
    </message>
    <message>
        <source>Keeps the level typed and puts the window away.</source>
        <translation>Guarda o nível digitado e fecha a janela.</translation>
    </message>
    <message>
        <source>The Year was 2004...</source>
        <translation>Era o ano de 2004...</translation>
    </message>
    <message>
        <source>...and this is just an introduction example</source>
        <translation>...e este é só um exemplo de introdução</translation>
    </message>
    <message>
        <source>of what I can do</source>
        <translation>do que sei fazer</translation>
    </message>
    <message>
        <source>I will probably need something better</source>
        <translation>Vou precisar de algo melhor</translation>
    </message>
    <message>
        <source>A short slideshow: four lines of text, one after another.</source>
        <translation>Uma breve apresentação: quatro linhas de texto, uma após a outra.</translation>
    </message>
    <message>
        <source>A line of the introduction.</source>
        <translation>Uma linha da introdução.</translation>
    </message>
    <message>
        <source>The play field: steer the ship with the arrow keys and fire the laser with the space bar at the bombs. F10, or Alt pressed and released alone, opens the menus.</source>
        <translation>O campo de jogo: pilote a nave com as setas e dispare o laser contra as bombas com a barra de espaço. F10, ou Alt pressionada e solta sozinha, abre os menus.</translation>
    </message>
    <message>
        <source>Your ship. The arrow keys move it; the space bar fires the laser. S turns the sound cues on or off; H tells the score and the state of play.</source>
        <translation>Sua nave. As setas a movem; a barra de espaço dispara o laser. S liga ou desliga os sinais sonoros; H diz os pontos e o estado do jogo.</translation>
    </message>
    <message>
        <source>Sound cues on.</source>
        <translation>Sinais sonoros ligados.</translation>
    </message>
    <message>
        <source>Sound cues off.</source>
        <translation>Sinais sonoros desligados.</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>Em pausa.</translation>
    </message>
    <message>
        <source>Going on.</source>
        <translation>Continuando.</translation>
    </message>
    <message>
        <source>Reset.</source>
        <translation>Reiniciado.</translation>
    </message>
    <message>
        <source>Score %1.</source>
        <translation>Pontos: %1.</translation>
    </message>
    <message>
        <source>One bomb round.</source>
        <translation>Rodada de uma bomba.</translation>
    </message>
    <message>
        <source>Two bomb round.</source>
        <translation>Rodada de duas bombas.</translation>
    </message>
    <message>
        <source>Three bomb round.</source>
        <translation>Rodada de três bombas.</translation>
    </message>
    <message>
        <source>No round.</source>
        <translation>Nenhuma rodada.</translation>
    </message>
    <message>
        <source>One bomb round, paused.</source>
        <translation>Rodada de uma bomba, em pausa.</translation>
    </message>
    <message>
        <source>Two bomb round, paused.</source>
        <translation>Rodada de duas bombas, em pausa.</translation>
    </message>
    <message>
        <source>Three bomb round, paused.</source>
        <translation>Rodada de três bombas, em pausa.</translation>
    </message>
    <message>
        <source>No round, paused.</source>
        <translation>Nenhuma rodada, em pausa.</translation>
    </message>
    <message>
        <source>You Lose.</source>
        <translation>Perdeu.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Selecionar tudo</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>drovana</name>
    <message>
        <source>--record needs a FILE</source>
        <translation>--record precisa de um ARQUIVO</translation>
    </message>
    <message>
        <source>--replay needs a FILE</source>
        <translation>--replay precisa de um ARQUIVO</translation>
    </message>
    <message>
        <source>--record is given more than once</source>
        <translation>--record foi dado mais de uma vez</translation>
    </message>
    <message>
        <source>--replay is given more than once</source>
        <translation>--replay foi dado mais de uma vez</translation>
    </message>
    <message>
        <source>--record and --replay cannot be given together</source>
        <translation>--record e --replay não podem ser dados juntos</translation>
    </message>
    <message>
        <source>(see &apos;%1 --help&apos;)</source>
        <translation>(veja “%1 --help”)</translation>
    </message>
    <message>
        <source>unknown option</source>
        <translation>opção desconhecida</translation>
    </message>
    <message>
        <source>unexpected argument</source>
        <translation>argumento inesperado</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>não é possível escrever na saída padrão</translation>
    </message>
    <message>
        <source>cannot open a display: the toolkit has no platform %1; unset QT_QPA_PLATFORM, or set it to xcb (X11) or wayland</source>
        <translation>não é possível abrir uma tela: o toolkit não tem a plataforma %1; remova QT_QPA_PLATFORM ou defina-a como xcb (X11) ou wayland</translation>
    </message>
    <message>
        <source>cannot open a display (%1): run it in a desktop session, or set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to a running one</source>
        <translation>não é possível abrir uma tela (%1): rode-o numa sessão de área de trabalho, ou aponte DISPLAY (X11) ou WAYLAND_DISPLAY (Wayland) para uma em execução</translation>
    </message>
    <message>
        <source>--sound-cues needs on or off</source>
        <translation>--sound-cues precisa de on ou off</translation>
    </message>
    <message>
        <source>--sound-cues is given more than once</source>
        <translation>--sound-cues foi dado mais de uma vez</translation>
    </message>
    <message>
        <source>--sound-cues takes on or off</source>
        <translation>--sound-cues aceita on ou off</translation>
    </message>
    <message>
        <source>Usage: drovana [--record FILE | --replay FILE] [--sound-cues=on|off]

Drovana is a small arcade game: steer a ship over the city at night with the arrow
keys and shoot down the falling bombs with the space bar. Rounds start from the File
menu.

The game opens its window on the desktop&apos;s display (X11 or Wayland). The toolkit&apos;s
environment variables still apply, such as QT_QPA_PLATFORM (wayland or xcb) and
QT_SCALE_FACTOR (2 doubles its size).

  --record FILE  play as usual and write everything you do into FILE as it happens,
                 with the game&apos;s state at the end; attached to a bug report, it lets
                 anyone see exactly what happened
  --replay FILE  watch a recording in the window, at its own pace; the game stays
                 open on its last frame (Ctrl+Q or the close box ends it)
  --sound-cues=on|off
                 start with the sound cues on or off; without it they play while
                 a screen reader runs (in play, S turns them on or off)
  -h, --help     print this text and exit
  -v, --version  print the version and exit
  --             end the options; the game takes nothing after them

The manual, once the game is installed: man 6 drovana
</source>
        <translation>Uso: drovana [--record ARQUIVO | --replay ARQUIVO] [--sound-cues=on|off]

Drovana é um pequeno jogo de arcade: pilote uma nave sobre a cidade à noite com as
setas e derrube as bombas que caem com a barra de espaço. As rodadas começam pelo menu
Arquivo.

O jogo abre sua janela na tela da área de trabalho (X11 ou Wayland). As variáveis de
ambiente do toolkit continuam valendo, como QT_QPA_PLATFORM (wayland ou xcb) e
QT_SCALE_FACTOR (2 dobra o tamanho).

  --record ARQUIVO  jogar normalmente e gravar em ARQUIVO tudo o que você faz, na hora,
                    com o estado do jogo no fim; anexado a um relatório de erro, mostra
                    a qualquer um exatamente o que aconteceu
  --replay ARQUIVO  assistir a uma gravação na janela, no ritmo dela; o jogo fica aberto
                    no último quadro (Ctrl+Q ou o botão de fechar o encerram)
  --sound-cues=on|off
                    começar com os sinais sonoros ligados ou desligados; sem esta
                    opção, eles tocam enquanto um leitor de tela roda (no jogo, S
                    os liga ou desliga)
  -h, --help        mostrar este texto e sair
  -v, --version     mostrar a versão e sair
  --                encerra as opções; o jogo não aceita nada depois

O manual, depois de instalar o jogo: man 6 drovana
</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 não é um arquivo comum</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 não é uma pasta</translation>
    </message>
    <message>
        <source>%1 may be changed by another user</source>
        <translation>%1 pode ser alterado por outro usuário</translation>
    </message>
    <message>
        <source>no sound cues: %1</source>
        <extracomment>The game&apos;s one line when it plays silent; %1 is why, one of the sound plugin&apos;s reasons (its path stands as it is).</extracomment>
        <translation>sem sinais sonoros: %1</translation>
    </message>
    <message>
        <source>the sound plugin %1 is not loaded: %2</source>
        <translation>o plugin de som %1 não é carregado: %2</translation>
    </message>
    <message>
        <source>the sound plugin cannot be loaded: %1</source>
        <translation>o plugin de som não pode ser carregado: %1</translation>
    </message>
    <message>
        <source>the sound plugin is not installed at %1</source>
        <translation>o plugin de som não está instalado em %1</translation>
    </message>
    <message>
        <source>it is in use by a game that records it</source>
        <translation>está em uso por um jogo que grava nele</translation>
    </message>
    <message>
        <source>no program reads the pipe (FIFO)</source>
        <translation>nenhum programa lê o pipe (FIFO)</translation>
    </message>
    <message>
        <source>it changed while it was being opened</source>
        <translation>mudou enquanto era aberto</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>o arquivo é somente leitura</translation>
    </message>
    <message>
        <source>it is a symbolic link, which is followed only to a device or a pipe</source>
        <translation>é um link simbólico, seguido só até um dispositivo ou um pipe</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>é um socket</translation>
    </message>
    <message>
        <source>the path holds a NUL byte</source>
        <translation>o caminho contém um byte NUL</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2; the game goes on unrecorded</source>
        <translation>não é possível gravar %1: %2; o jogo continua sem gravar</translation>
    </message>
    <message>
        <source>cannot write %1: %2; the recording ends with the last input that fit, and replays to there</source>
        <translation>não é possível gravar %1: %2; a gravação termina na última entrada que coube, e se reproduz até ali</translation>
    </message>
</context>
<context>
    <name>drovana-script</name>
    <message>
        <source>Usage: drovana-script [SCRIPT]

Runs the game&apos;s real windows on a virtual clock, driven by the script in SCRIPT, or on
standard input without SCRIPT or with -. What the script prints goes to standard
output; status 0 when it all ran, 2 with one line on standard error at the first line
that cannot be understood.

  --language CODE  show the game in one of its translations (de, pt_BR, ...);
                   without it, in English whatever the locale
  -h, --help       print this text and exit
  -v, --version    print the version and exit
</source>
        <translation>Uso: drovana-script [ROTEIRO]

Roda as janelas reais do jogo num relógio virtual, guiadas pelo roteiro em ROTEIRO, ou
pela entrada padrão sem ROTEIRO ou com -. O que o roteiro imprime vai para a saída
padrão; status 0 quando tudo rodou, 2 com uma linha na saída de erro na primeira linha
que não pode ser entendida.

  --language CÓDIGO  mostrar o jogo em uma de suas traduções (de, pt_BR, ...);
                     sem ela, em inglês, seja qual for o idioma do sistema
  -h, --help         mostrar este texto e sair
  -v, --version      mostrar a versão e sair
</translation>
    </message>
</context>
</TS>
