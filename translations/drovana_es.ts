<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Drovana</name>
    <message>
        <source>File</source>
        <extracomment>The game window&apos;s menu: start a round, pause, reset or end the game.</extracomment>
        <translation>Archivo</translation>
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
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Unpause</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificultad</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vacío</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Introducción</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>You Lose</source>
        <translation>Perdiste</translation>
    </message>
    <message>
        <source>Bombs Destroyed:</source>
        <translation>Destruidas:</translation>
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
        <translation>Una bomba que cae: derríbala antes de que alcance la nave.</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Láser</translation>
    </message>
    <message>
        <source>Your laser shot, climbing to the top of the field.</source>
        <translation>Tu disparo láser, subiendo hacia lo alto del campo.</translation>
    </message>
    <message>
        <source>Explosion</source>
        <translation>Explosión</translation>
    </message>
    <message>
        <source>Where a bomb met the ship.</source>
        <translation>Donde una bomba alcanzó la nave.</translation>
    </message>
    <message>
        <source>A bomb met the ship. Steer it back up with the Up arrow.</source>
        <translation>Una bomba alcanzó la nave. Vuelve a subirla con la flecha arriba.</translation>
    </message>
    <message>
        <source>The score beside it counts the bombs shot down.</source>
        <translation>La puntuación de al lado cuenta las bombas derribadas.</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Bombs destroyed so far.</source>
        <translation>Bombas destruidas hasta ahora.</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Edificio</translation>
    </message>
    <message>
        <source>A building of the city skyline.</source>
        <translation>Un edificio de la ciudad de noche.</translation>
    </message>
    <message>
        <source>Start a round of bombs, pause, reset or exit.</source>
        <translation>Empezar una ronda de bombas, pausar, reiniciar o salir.</translation>
    </message>
    <message>
        <source>The difficulty level.</source>
        <translation>El nivel de dificultad.</translation>
    </message>
    <message>
        <source>The introduction and the about box.</source>
        <translation>La introducción y la información sobre el juego.</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barra de menús</translation>
    </message>
    <message>
        <source>The commands of Drovana.</source>
        <translation>Las órdenes de Drovana.</translation>
    </message>
    <message>
        <source>Chooses the item</source>
        <translation>Elige el elemento</translation>
    </message>
    <message>
        <source>Overflow: the score cannot count past 32767. It stays at 32767, and play goes on.</source>
        <translation>Desbordamiento: la puntuación no puede pasar de 32767. Se queda en 32767 y el juego sigue.</translation>
    </message>
    <message>
        <source>Form1</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>This project was created for the Mid-year. It was used using a lot of timers and other things. Probably could be easier if collections were used. </source>
        <translation>Este proyecto se hizo para el semestre. Usa muchos temporizadores y otras cosas. Seguramente sería más fácil con colecciones.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About Drovana</source>
        <translation>Acerca de Drovana</translation>
    </message>
    <message>
        <source>How the game was made.</source>
        <translation>Cómo se hizo el juego.</translation>
    </message>
    <message>
        <source>The about box&apos;s heading.</source>
        <translation>El título del cuadro de información.</translation>
    </message>
    <message>
        <source>Puts the about box away.</source>
        <translation>Cierra el cuadro de información.</translation>
    </message>
    <message>
        <source>Difficulty Level</source>
        <translation>Nivel de dificultad</translation>
    </message>
    <message>
        <source>Choose your Difficulty leve (1-5)</source>
        <translation>Elige tu nivel de dificultad (1-5)</translation>
    </message>
    <message>
        <source>Type a difficulty level from 1 to 5, then press Ok.</source>
        <translation>Escribe un nivel de dificultad del 1 al 5 y pulsa Aceptar.</translation>
    </message>
    <message>
        <source>Emblem</source>
        <translation>Emblema</translation>
    </message>
    <message>
        <source>A metal helmet before two crossed blades.</source>
        <translation>Un casco de metal ante dos espadas cruzadas.</translation>
    </message>
    <message>
        <source>What to type in the box below.</source>
        <translation>Lo que hay que escribir en el cuadro de abajo.</translation>
    </message>
    <message>
        <source>Difficulty level</source>
        <translation>Nivel de dificultad</translation>
    </message>
    <message>
        <source>A level from 1 to 5.</source>
        <translation>Un nivel del 1 al 5.</translation>
    </message>
    <message>
        <source>Keeps the level typed and puts the window away.</source>
        <translation>Guarda el nivel escrito y cierra la ventana.</translation>
    </message>
    <message>
        <source>The Year was 2004...</source>
        <translation>Era el año 2004...</translation>
    </message>
    <message>
        <source>...and this is just an introduction example</source>
        <translation>...y esto es solo un ejemplo de intro</translation>
    </message>
    <message>
        <source>of what I can do</source>
        <translation>de lo que hago</translation>
    </message>
    <message>
        <source>I will probably need something better</source>
        <translation>Seguro que necesito algo mejor</translation>
    </message>
    <message>
        <source>A short slideshow: four lines of text, one after another.</source>
        <translation>Una breve presentación: cuatro líneas de texto, una tras otra.</translation>
    </message>
    <message>
        <source>A line of the introduction.</source>
        <translation>Una línea de la introducción.</translation>
    </message>
    <message>
        <source>The play field: steer the ship with the arrow keys and fire the laser with the space bar at the bombs. F10, or Alt pressed and released alone, opens the menus.</source>
        <translation>El campo de juego: mueve la nave con las flechas y dispara el láser contra las bombas con la barra espaciadora. F10, o Alt pulsada y soltada sola, abre los menús.</translation>
    </message>
    <message>
        <source>Your ship. The arrow keys move it; the space bar fires the laser. S turns the sound cues on or off; H tells the score and the state of play.</source>
        <translation>Tu nave. Las flechas la mueven; la barra espaciadora dispara el láser. S activa o desactiva las señales sonoras; H dice los puntos y el estado del juego.</translation>
    </message>
    <message>
        <source>Sound cues on.</source>
        <translation>Señales sonoras activadas.</translation>
    </message>
    <message>
        <source>Sound cues off.</source>
        <translation>Señales sonoras desactivadas.</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>En pausa.</translation>
    </message>
    <message>
        <source>Going on.</source>
        <translation>Reanudado.</translation>
    </message>
    <message>
        <source>Reset.</source>
        <translation>Reiniciado.</translation>
    </message>
    <message>
        <source>Score %1.</source>
        <translation>Puntos: %1.</translation>
    </message>
    <message>
        <source>One bomb round.</source>
        <translation>Ronda de una bomba.</translation>
    </message>
    <message>
        <source>Two bomb round.</source>
        <translation>Ronda de dos bombas.</translation>
    </message>
    <message>
        <source>Three bomb round.</source>
        <translation>Ronda de tres bombas.</translation>
    </message>
    <message>
        <source>No round.</source>
        <translation>Ninguna ronda.</translation>
    </message>
    <message>
        <source>One bomb round, paused.</source>
        <translation>Ronda de una bomba, en pausa.</translation>
    </message>
    <message>
        <source>Two bomb round, paused.</source>
        <translation>Ronda de dos bombas, en pausa.</translation>
    </message>
    <message>
        <source>Three bomb round, paused.</source>
        <translation>Ronda de tres bombas, en pausa.</translation>
    </message>
    <message>
        <source>No round, paused.</source>
        <translation>Ninguna ronda, en pausa.</translation>
    </message>
    <message>
        <source>You Lose.</source>
        <translation>Perdiste.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Seleccionar todo</translation>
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
        <translation>--record necesita un ARCHIVO</translation>
    </message>
    <message>
        <source>--replay needs a FILE</source>
        <translation>--replay necesita un ARCHIVO</translation>
    </message>
    <message>
        <source>--record is given more than once</source>
        <translation>--record aparece más de una vez</translation>
    </message>
    <message>
        <source>--replay is given more than once</source>
        <translation>--replay aparece más de una vez</translation>
    </message>
    <message>
        <source>--record and --replay cannot be given together</source>
        <translation>--record y --replay no pueden ir juntos</translation>
    </message>
    <message>
        <source>(see &apos;%1 --help&apos;)</source>
        <translation>(véase «%1 --help»)</translation>
    </message>
    <message>
        <source>unknown option</source>
        <translation>opción desconocida</translation>
    </message>
    <message>
        <source>unexpected argument</source>
        <translation>argumento inesperado</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>no se puede escribir en la salida estándar</translation>
    </message>
    <message>
        <source>cannot open a display: the toolkit has no platform %1; unset QT_QPA_PLATFORM, or set it to xcb (X11) or wayland</source>
        <translation>no se puede abrir una pantalla: el toolkit no tiene la plataforma %1; quita QT_QPA_PLATFORM o ponle xcb (X11) o wayland</translation>
    </message>
    <message>
        <source>cannot open a display (%1): run it in a desktop session, or set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to a running one</source>
        <translation>no se puede abrir una pantalla (%1): ejecútalo en una sesión de escritorio, o apunta DISPLAY (X11) o WAYLAND_DISPLAY (Wayland) a una en marcha</translation>
    </message>
    <message>
        <source>--sound-cues needs on or off</source>
        <translation>--sound-cues necesita on u off</translation>
    </message>
    <message>
        <source>--sound-cues is given more than once</source>
        <translation>--sound-cues aparece más de una vez</translation>
    </message>
    <message>
        <source>--sound-cues takes on or off</source>
        <translation>--sound-cues admite on u off</translation>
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
        <translation>Uso: drovana [--record ARCHIVO | --replay ARCHIVO] [--sound-cues=on|off]

Drovana es un pequeño juego arcade: guía una nave sobre la ciudad de noche con las
flechas y derriba las bombas que caen con la barra espaciadora. Las rondas empiezan
desde el menú Archivo.

El juego abre su ventana en la pantalla del escritorio (X11 o Wayland). Las variables
de entorno del toolkit siguen valiendo, como QT_QPA_PLATFORM (wayland o xcb) y
QT_SCALE_FACTOR (2 duplica su tamaño).

  --record ARCHIVO  jugar como siempre y escribir en ARCHIVO todo lo que haces según
                    ocurre, con el estado del juego al final; adjunto a un informe de
                    error, deja ver a cualquiera exactamente qué pasó
  --replay ARCHIVO  ver una grabación en la ventana, a su propio ritmo; el juego queda
                    abierto en su último fotograma (Ctrl+Q o el botón de cerrar lo
                    terminan)
  --sound-cues=on|off
                    empezar con las señales sonoras activadas o no; sin esta opción
                    suenan mientras funciona un lector de pantalla (en el juego, S
                    las activa o desactiva)
  -h, --help        mostrar este texto y salir
  -v, --version     mostrar la versión y salir
  --                termina las opciones; el juego no admite nada después

El manual, una vez instalado el juego: man 6 drovana
</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>%1 may be changed by another user</source>
        <translation>%1 puede ser modificado por otro usuario</translation>
    </message>
    <message>
        <source>no sound cues: %1</source>
        <extracomment>The game&apos;s one line when it plays silent; %1 is why, one of the sound plugin&apos;s reasons (its path stands as it is).</extracomment>
        <translation>sin señales sonoras: %1</translation>
    </message>
    <message>
        <source>the sound plugin %1 is not loaded: %2</source>
        <translation>el complemento de sonido %1 no se carga: %2</translation>
    </message>
    <message>
        <source>the sound plugin cannot be loaded: %1</source>
        <translation>el complemento de sonido no se puede cargar: %1</translation>
    </message>
    <message>
        <source>the sound plugin is not installed at %1</source>
        <translation>el complemento de sonido no está instalado en %1</translation>
    </message>
    <message>
        <source>it is in use by a game that records it</source>
        <translation>lo está usando una partida que graba en él</translation>
    </message>
    <message>
        <source>no program reads the pipe (FIFO)</source>
        <translation>ningún programa lee la tubería (FIFO)</translation>
    </message>
    <message>
        <source>it changed while it was being opened</source>
        <translation>cambió mientras se abría</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>it is a symbolic link, which is followed only to a device or a pipe</source>
        <translation>es un enlace simbólico, que solo se sigue hasta un dispositivo o una tubería</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>es un socket</translation>
    </message>
    <message>
        <source>the path holds a NUL byte</source>
        <translation>la ruta contiene un byte NUL</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2; the game goes on unrecorded</source>
        <translation>no se puede escribir %1: %2; el juego sigue sin grabar</translation>
    </message>
    <message>
        <source>cannot write %1: %2; the recording ends with the last input that fit, and replays to there</source>
        <translation>no se puede escribir %1: %2; la grabación termina en la última entrada que cupo, y se reproduce hasta ahí</translation>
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
        <translation>Uso: drovana-script [GUION]

Ejecuta las ventanas reales del juego con un reloj virtual, guiadas por el guion de
GUION, o por la entrada estándar sin GUION o con -. Lo que el guion imprime va a la
salida estándar; estado 0 si se ejecutó entero, 2 con una línea en la salida de error
en la primera línea que no se entiende.

  --language CÓDIGO  mostrar el juego en una de sus traducciones (de, pt_BR, ...);
                     sin ella, en inglés sea cual sea la configuración regional
  -h, --help         mostrar este texto y salir
  -v, --version      mostrar la versión y salir
</translation>
    </message>
</context>
</TS>
