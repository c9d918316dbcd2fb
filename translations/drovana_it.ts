<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Drovana</name>
    <message>
        <source>File</source>
        <extracomment>The game window&apos;s menu: start a round, pause, reset or end the game.</extracomment>
        <translation>File</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>1 Bomb</source>
        <translation>1 bomba</translation>
    </message>
    <message>
        <source>2 Bombs</source>
        <translation>2 bombe</translation>
    </message>
    <message>
        <source>3 Bombs</source>
        <translation>3 bombe</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Unpause</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficoltà</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vuoto</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Introduzione</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>You Lose</source>
        <translation>Sconfitta</translation>
    </message>
    <message>
        <source>Bombs Destroyed:</source>
        <translation>Distrutte:</translation>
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
        <translation>Una bomba che cade: abbattila prima che colpisca la nave.</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>Your laser shot, climbing to the top of the field.</source>
        <translation>Il tuo colpo laser, che sale verso la cima del campo.</translation>
    </message>
    <message>
        <source>Explosion</source>
        <translation>Esplosione</translation>
    </message>
    <message>
        <source>Where a bomb met the ship.</source>
        <translation>Dove una bomba ha colpito la nave.</translation>
    </message>
    <message>
        <source>A bomb met the ship. Steer it back up with the Up arrow.</source>
        <translation>Una bomba ha colpito la nave. Riportala su con la freccia in su.</translation>
    </message>
    <message>
        <source>The score beside it counts the bombs shot down.</source>
        <translation>Il punteggio accanto conta le bombe abbattute.</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Bombs destroyed so far.</source>
        <translation>Bombe distrutte finora.</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Palazzo</translation>
    </message>
    <message>
        <source>A building of the city skyline.</source>
        <translation>Un palazzo della città di notte.</translation>
    </message>
    <message>
        <source>Start a round of bombs, pause, reset or exit.</source>
        <translation>Avvia una partita con le bombe, metti in pausa, azzera o esci.</translation>
    </message>
    <message>
        <source>The difficulty level.</source>
        <translation>Il livello di difficoltà.</translation>
    </message>
    <message>
        <source>The introduction and the about box.</source>
        <translation>L&apos;introduzione e le informazioni sul gioco.</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barra dei menu</translation>
    </message>
    <message>
        <source>The commands of Drovana.</source>
        <translation>I comandi di Drovana.</translation>
    </message>
    <message>
        <source>Chooses the item</source>
        <translation>Sceglie la voce</translation>
    </message>
    <message>
        <source>Overflow: the score cannot count past 32767. It stays at 32767, and play goes on.</source>
        <translation>Overflow: il punteggio non può superare 32767. Resta a 32767 e il gioco continua.</translation>
    </message>
    <message>
        <source>Form1</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>This project was created for the Mid-year. It was used using a lot of timers and other things. Probably could be easier if collections were used. </source>
        <translation>Questo progetto è nato per il quadrimestre. Usa molti timer e altre cose. Con le collezioni sarebbe stato probabilmente più facile.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Drovana</source>
        <translation>Informazioni su Drovana</translation>
    </message>
    <message>
        <source>How the game was made.</source>
        <translation>Come è stato fatto il gioco.</translation>
    </message>
    <message>
        <source>The about box&apos;s heading.</source>
        <translation>Il titolo delle informazioni.</translation>
    </message>
    <message>
        <source>Puts the about box away.</source>
        <translation>Chiude le informazioni.</translation>
    </message>
    <message>
        <source>Difficulty Level</source>
        <translation>Livello di difficoltà</translation>
    </message>
    <message>
        <source>Choose your Difficulty leve (1-5)</source>
        <translation>Scegli la difficoltà (1-5)</translation>
    </message>
    <message>
        <source>Type a difficulty level from 1 to 5, then press Ok.</source>
        <translation>Scrivi un livello di difficoltà da 1 a 5, poi premi OK.</translation>
    </message>
    <message>
        <source>Emblem</source>
        <translation>Stemma</translation>
    </message>
    <message>
        <source>A metal helmet before two crossed blades.</source>
        <translation>Un elmo di metallo davanti a due lame incrociate.</translation>
    </message>
    <message>
        <source>What to type in the box below.</source>
        <translation>Cosa scrivere nella casella qui sotto.</translation>
    </message>
    <message>
        <source>Difficulty level</source>
        <translation>Livello di difficoltà</translation>
    </message>
    <message>
        <source>A level from 1 to 5.</source>
        <translation>Un livello da 1 a 5.</translation>
    </message>
    <message>
        <source>Keeps the level typed and puts the window away.</source>
        <translation>Tiene il livello scritto e chiude la finestra.</translation>
    </message>
    <message>
        <source>The Year was 2004...</source>
        <translation>Era l&apos;anno 2004...</translation>
    </message>
    <message>
        <source>...and this is just an introduction example</source>
        <translation>...e questo è solo un esempio di intro</translation>
    </message>
    <message>
        <source>of what I can do</source>
        <translation>delle mie doti</translation>
    </message>
    <message>
        <source>I will probably need something better</source>
        <translation>Mi servirà qualcosa di meglio</translation>
    </message>
    <message>
        <source>A short slideshow: four lines of text, one after another.</source>
        <translation>Una breve presentazione: quattro righe di testo, una dopo l&apos;altra.</translation>
    </message>
    <message>
        <source>A line of the introduction.</source>
        <translation>Una riga dell&apos;introduzione.</translation>
    </message>
    <message>
        <source>The play field: steer the ship with the arrow keys and fire the laser with the space bar at the bombs. F10, or Alt pressed and released alone, opens the menus.</source>
        <translation>Il campo di gioco: guida la nave con i tasti freccia e spara il laser alle bombe con la barra spaziatrice. F10, o Alt premuto e rilasciato da solo, apre i menu.</translation>
    </message>
    <message>
        <source>Your ship. The arrow keys move it; the space bar fires the laser. S turns the sound cues on or off; H tells the score and the state of play.</source>
        <translation>La tua nave. I tasti freccia la muovono; la barra spaziatrice spara il laser. S attiva o disattiva i segnali sonori; H dice i punti e lo stato del gioco.</translation>
    </message>
    <message>
        <source>Sound cues on.</source>
        <translation>Segnali sonori attivi.</translation>
    </message>
    <message>
        <source>Sound cues off.</source>
        <translation>Segnali sonori disattivati.</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>In pausa.</translation>
    </message>
    <message>
        <source>Going on.</source>
        <translation>Si riprende.</translation>
    </message>
    <message>
        <source>Reset.</source>
        <translation>Azzerato.</translation>
    </message>
    <message>
        <source>Score %1.</source>
        <translation>Punti: %1.</translation>
    </message>
    <message>
        <source>One bomb round.</source>
        <translation>Partita con una bomba.</translation>
    </message>
    <message>
        <source>Two bomb round.</source>
        <translation>Partita con due bombe.</translation>
    </message>
    <message>
        <source>Three bomb round.</source>
        <translation>Partita con tre bombe.</translation>
    </message>
    <message>
        <source>No round.</source>
        <translation>Nessuna partita.</translation>
    </message>
    <message>
        <source>One bomb round, paused.</source>
        <translation>Partita con una bomba, in pausa.</translation>
    </message>
    <message>
        <source>Two bomb round, paused.</source>
        <translation>Partita con due bombe, in pausa.</translation>
    </message>
    <message>
        <source>Three bomb round, paused.</source>
        <translation>Partita con tre bombe, in pausa.</translation>
    </message>
    <message>
        <source>No round, paused.</source>
        <translation>Nessuna partita, in pausa.</translation>
    </message>
    <message>
        <source>You Lose.</source>
        <translation>Sconfitta.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>I&amp;ncolla</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Seleziona tutto</translation>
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
        <translation>--record richiede un FILE</translation>
    </message>
    <message>
        <source>--replay needs a FILE</source>
        <translation>--replay richiede un FILE</translation>
    </message>
    <message>
        <source>--record is given more than once</source>
        <translation>--record è indicato più di una volta</translation>
    </message>
    <message>
        <source>--replay is given more than once</source>
        <translation>--replay è indicato più di una volta</translation>
    </message>
    <message>
        <source>--record and --replay cannot be given together</source>
        <translation>--record e --replay non possono essere usati insieme</translation>
    </message>
    <message>
        <source>(see &apos;%1 --help&apos;)</source>
        <translation>(vedi «%1 --help»)</translation>
    </message>
    <message>
        <source>unknown option</source>
        <translation>opzione sconosciuta</translation>
    </message>
    <message>
        <source>unexpected argument</source>
        <translation>argomento inatteso</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>impossibile scrivere sullo standard output</translation>
    </message>
    <message>
        <source>cannot open a display: the toolkit has no platform %1; unset QT_QPA_PLATFORM, or set it to xcb (X11) or wayland</source>
        <translation>impossibile aprire uno schermo: il toolkit non ha la piattaforma %1; rimuovi QT_QPA_PLATFORM o impostala a xcb (X11) o wayland</translation>
    </message>
    <message>
        <source>cannot open a display (%1): run it in a desktop session, or set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to a running one</source>
        <translation>impossibile aprire uno schermo (%1): avvialo in una sessione desktop, o imposta DISPLAY (X11) o WAYLAND_DISPLAY (Wayland) su uno attivo</translation>
    </message>
    <message>
        <source>--sound-cues needs on or off</source>
        <translation>--sound-cues richiede on oppure off</translation>
    </message>
    <message>
        <source>--sound-cues is given more than once</source>
        <translation>--sound-cues è indicato più di una volta</translation>
    </message>
    <message>
        <source>--sound-cues takes on or off</source>
        <translation>--sound-cues accetta on oppure off</translation>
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
        <translation>Uso: drovana [--record FILE | --replay FILE] [--sound-cues=on|off]

Drovana è un piccolo gioco arcade: guida una nave sopra la città di notte con i tasti
freccia e abbatti le bombe che cadono con la barra spaziatrice. Le partite si avviano
dal menu File.

Il gioco apre la sua finestra sullo schermo del desktop (X11 o Wayland). Le variabili
d&apos;ambiente del toolkit restano valide, come QT_QPA_PLATFORM (wayland o xcb) e
QT_SCALE_FACTOR (2 ne raddoppia le dimensioni).

  --record FILE  gioca come sempre e scrive in FILE tutto ciò che fai mentre accade,
                 con lo stato del gioco alla fine; allegato a una segnalazione di
                 errore, mostra a chiunque cosa è successo esattamente
  --replay FILE  guarda una registrazione nella finestra, al suo ritmo; il gioco resta
                 aperto sull&apos;ultimo fotogramma (Ctrl+Q o il pulsante di chiusura lo
                 terminano)
  --sound-cues=on|off
                 avvia con i segnali sonori attivi o spenti; senza l&apos;opzione
                 suonano mentre è attivo un lettore di schermo (in gioco, S li
                 attiva o disattiva)
  -h, --help     mostra questo testo ed esce
  -v, --version  mostra la versione ed esce
  --             chiude le opzioni; il gioco non accetta altro dopo

Il manuale, una volta installato il gioco: man 6 drovana
</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 non è un file normale</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 non è una cartella</translation>
    </message>
    <message>
        <source>%1 may be changed by another user</source>
        <translation>%1 può essere modificato da un altro utente</translation>
    </message>
    <message>
        <source>no sound cues: %1</source>
        <extracomment>The game&apos;s one line when it plays silent; %1 is why, one of the sound plugin&apos;s reasons (its path stands as it is).</extracomment>
        <translation>niente segnali sonori: %1</translation>
    </message>
    <message>
        <source>the sound plugin %1 is not loaded: %2</source>
        <translation>il plugin audio %1 non viene caricato: %2</translation>
    </message>
    <message>
        <source>the sound plugin cannot be loaded: %1</source>
        <translation>il plugin audio non può essere caricato: %1</translation>
    </message>
    <message>
        <source>the sound plugin is not installed at %1</source>
        <translation>il plugin audio non è installato in %1</translation>
    </message>
    <message>
        <source>it is in use by a game that records it</source>
        <translation>è in uso da un gioco che vi registra</translation>
    </message>
    <message>
        <source>no program reads the pipe (FIFO)</source>
        <translation>nessun programma legge la pipe (FIFO)</translation>
    </message>
    <message>
        <source>it changed while it was being opened</source>
        <translation>è cambiato mentre veniva aperto</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>il file è di sola lettura</translation>
    </message>
    <message>
        <source>it is a symbolic link, which is followed only to a device or a pipe</source>
        <translation>è un collegamento simbolico, seguito solo verso un dispositivo o una pipe</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>è un socket</translation>
    </message>
    <message>
        <source>the path holds a NUL byte</source>
        <translation>il percorso contiene un byte NUL</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2; the game goes on unrecorded</source>
        <translation>impossibile scrivere %1: %2; il gioco continua senza registrare</translation>
    </message>
    <message>
        <source>cannot write %1: %2; the recording ends with the last input that fit, and replays to there</source>
        <translation>impossibile scrivere %1: %2; la registrazione finisce con l&apos;ultimo input che vi è entrato, e si riproduce fin lì</translation>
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
        <translation>Uso: drovana-script [SCRIPT]

Esegue le vere finestre del gioco su un orologio virtuale, guidate dallo script in
SCRIPT, o dallo standard input senza SCRIPT o con -. Ciò che lo script stampa va sullo
standard output; stato 0 se è stato eseguito tutto, 2 con una riga sullo standard error
alla prima riga che non si capisce.

  --language CODICE  mostra il gioco in una delle sue traduzioni (de, pt_BR, ...);
                     senza, in inglese qualunque sia la lingua del sistema
  -h, --help         mostra questo testo ed esce
  -v, --version      mostra la versione ed esce
</translation>
    </message>
</context>
</TS>
