<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Drovana</name>
    <message>
        <source>File</source>
        <extracomment>The game window&apos;s menu: start a round, pause, reset or end the game.</extracomment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>1 Bomb</source>
        <translation>1 Bombe</translation>
    </message>
    <message>
        <source>2 Bombs</source>
        <translation>2 Bomben</translation>
    </message>
    <message>
        <source>3 Bombs</source>
        <translation>3 Bomben</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Unpause</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Einführung</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>You Lose</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Bombs Destroyed:</source>
        <translation>Treffer:</translation>
    </message>
    <message>
        <source>Ship</source>
        <translation>Schiff</translation>
    </message>
    <message>
        <source>Bomb</source>
        <translation>Bombe</translation>
    </message>
    <message>
        <source>A falling bomb: shoot it before it meets the ship.</source>
        <translation>Eine fallende Bombe: Schieß sie ab, bevor sie das Schiff trifft.</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>Your laser shot, climbing to the top of the field.</source>
        <translation>Dein Laserschuss auf dem Weg zum oberen Rand des Felds.</translation>
    </message>
    <message>
        <source>Explosion</source>
        <translation>Explosion</translation>
    </message>
    <message>
        <source>Where a bomb met the ship.</source>
        <translation>Hier hat eine Bombe das Schiff getroffen.</translation>
    </message>
    <message>
        <source>A bomb met the ship. Steer it back up with the Up arrow.</source>
        <translation>Eine Bombe hat das Schiff getroffen. Steuere es mit der Pfeiltaste nach oben zurück.</translation>
    </message>
    <message>
        <source>The score beside it counts the bombs shot down.</source>
        <translation>Die Zahl daneben zählt die abgeschossenen Bomben.</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Bombs destroyed so far.</source>
        <translation>Bisher zerstörte Bomben.</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Gebäude</translation>
    </message>
    <message>
        <source>A building of the city skyline.</source>
        <translation>Ein Gebäude der nächtlichen Stadt.</translation>
    </message>
    <message>
        <source>Start a round of bombs, pause, reset or exit.</source>
        <translation>Eine Runde Bomben starten, pausieren, zurücksetzen oder beenden.</translation>
    </message>
    <message>
        <source>The difficulty level.</source>
        <translation>Der Schwierigkeitsgrad.</translation>
    </message>
    <message>
        <source>The introduction and the about box.</source>
        <translation>Die Einführung und die Info über das Spiel.</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>The commands of Drovana.</source>
        <translation>Die Befehle von Drovana.</translation>
    </message>
    <message>
        <source>Chooses the item</source>
        <translation>Wählt den Eintrag</translation>
    </message>
    <message>
        <source>Overflow: the score cannot count past 32767. It stays at 32767, and play goes on.</source>
        <translation>Überlauf: Der Punktestand kann nicht über 32767 zählen. Er bleibt bei 32767, und das Spiel geht weiter.</translation>
    </message>
    <message>
        <source>Form1</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>This project was created for the Mid-year. It was used using a lot of timers and other things. Probably could be easier if collections were used. </source>
        <translation>Dieses Projekt entstand als Halbjahresarbeit. Es steckt voller Timer und anderer Dinge. Mit Collections wäre es wohl einfacher gewesen.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Drovana</source>
        <translation>Über Drovana</translation>
    </message>
    <message>
        <source>How the game was made.</source>
        <translation>Wie das Spiel entstanden ist.</translation>
    </message>
    <message>
        <source>The about box&apos;s heading.</source>
        <translation>Die Überschrift der Info.</translation>
    </message>
    <message>
        <source>Puts the about box away.</source>
        <translation>Schließt die Info.</translation>
    </message>
    <message>
        <source>Difficulty Level</source>
        <translation>Schwierigkeitsgrad</translation>
    </message>
    <message>
        <source>Choose your Difficulty leve (1-5)</source>
        <translation>Schwierigkeitsgrad wählen (1-5)</translation>
    </message>
    <message>
        <source>Type a difficulty level from 1 to 5, then press Ok.</source>
        <translation>Gib einen Schwierigkeitsgrad von 1 bis 5 ein und drücke dann OK.</translation>
    </message>
    <message>
        <source>Emblem</source>
        <translation>Wappen</translation>
    </message>
    <message>
        <source>A metal helmet before two crossed blades.</source>
        <translation>Ein Metallhelm vor zwei gekreuzten Klingen.</translation>
    </message>
    <message>
        <source>What to type in the box below.</source>
        <translation>Was in das Feld darunter gehört.</translation>
    </message>
    <message>
        <source>Difficulty level</source>
        <translation>Schwierigkeitsgrad</translation>
    </message>
    <message>
        <source>A level from 1 to 5.</source>
        <translation>Ein Grad von 1 bis 5.</translation>
    </message>
    <message>
        <source>Keeps the level typed and puts the window away.</source>
        <translation>Übernimmt den eingegebenen Grad und schließt das Fenster.</translation>
    </message>
    <message>
        <source>The Year was 2004...</source>
        <translation>Im Jahr 2004...</translation>
    </message>
    <message>
        <source>...and this is just an introduction example</source>
        <translation>...und das ist nur ein Beispiel dafür,</translation>
    </message>
    <message>
        <source>of what I can do</source>
        <translation>was ich kann</translation>
    </message>
    <message>
        <source>I will probably need something better</source>
        <translation>Ich brauche wohl etwas Besseres</translation>
    </message>
    <message>
        <source>A short slideshow: four lines of text, one after another.</source>
        <translation>Eine kurze Diashow: vier Textzeilen, eine nach der anderen.</translation>
    </message>
    <message>
        <source>A line of the introduction.</source>
        <translation>Eine Zeile der Einführung.</translation>
    </message>
    <message>
        <source>The play field: steer the ship with the arrow keys and fire the laser with the space bar at the bombs. F10, or Alt pressed and released alone, opens the menus.</source>
        <translation>Das Spielfeld: Steuere das Schiff mit den Pfeiltasten und schieße mit der Leertaste den Laser auf die Bomben. F10 oder Alt, allein gedrückt und losgelassen, öffnet die Menüs.</translation>
    </message>
    <message>
        <source>Your ship. The arrow keys move it; the space bar fires the laser. S turns the sound cues on or off; H tells the score and the state of play.</source>
        <translation>Dein Schiff. Die Pfeiltasten bewegen es, die Leertaste feuert den Laser. S schaltet die Tonsignale ein oder aus, H nennt die Punkte und den Spielstand.</translation>
    </message>
    <message>
        <source>Sound cues on.</source>
        <translation>Tonsignale an.</translation>
    </message>
    <message>
        <source>Sound cues off.</source>
        <translation>Tonsignale aus.</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>Pausiert.</translation>
    </message>
    <message>
        <source>Going on.</source>
        <translation>Es geht weiter.</translation>
    </message>
    <message>
        <source>Reset.</source>
        <translation>Zurückgesetzt.</translation>
    </message>
    <message>
        <source>Score %1.</source>
        <translation>Punkte: %1.</translation>
    </message>
    <message>
        <source>One bomb round.</source>
        <translation>Runde mit einer Bombe.</translation>
    </message>
    <message>
        <source>Two bomb round.</source>
        <translation>Runde mit zwei Bomben.</translation>
    </message>
    <message>
        <source>Three bomb round.</source>
        <translation>Runde mit drei Bomben.</translation>
    </message>
    <message>
        <source>No round.</source>
        <translation>Keine Runde.</translation>
    </message>
    <message>
        <source>One bomb round, paused.</source>
        <translation>Runde mit einer Bombe, pausiert.</translation>
    </message>
    <message>
        <source>Two bomb round, paused.</source>
        <translation>Runde mit zwei Bomben, pausiert.</translation>
    </message>
    <message>
        <source>Three bomb round, paused.</source>
        <translation>Runde mit drei Bomben, pausiert.</translation>
    </message>
    <message>
        <source>No round, paused.</source>
        <translation>Keine Runde, pausiert.</translation>
    </message>
    <message>
        <source>You Lose.</source>
        <translation>Verloren.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles &amp;markieren</translation>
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
        <translation>--record braucht eine DATEI</translation>
    </message>
    <message>
        <source>--replay needs a FILE</source>
        <translation>--replay braucht eine DATEI</translation>
    </message>
    <message>
        <source>--record is given more than once</source>
        <translation>--record ist mehr als einmal angegeben</translation>
    </message>
    <message>
        <source>--replay is given more than once</source>
        <translation>--replay ist mehr als einmal angegeben</translation>
    </message>
    <message>
        <source>--record and --replay cannot be given together</source>
        <translation>--record und --replay gehen nicht zusammen</translation>
    </message>
    <message>
        <source>(see &apos;%1 --help&apos;)</source>
        <translation>(siehe „%1 --help“)</translation>
    </message>
    <message>
        <source>unknown option</source>
        <translation>unbekannte Option</translation>
    </message>
    <message>
        <source>unexpected argument</source>
        <translation>unerwartetes Argument</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>kann nicht auf die Standardausgabe schreiben</translation>
    </message>
    <message>
        <source>cannot open a display: the toolkit has no platform %1; unset QT_QPA_PLATFORM, or set it to xcb (X11) or wayland</source>
        <translation>kann keine Anzeige öffnen: Das Toolkit hat keine Plattform %1; QT_QPA_PLATFORM aufheben oder auf xcb (X11) oder wayland setzen</translation>
    </message>
    <message>
        <source>cannot open a display (%1): run it in a desktop session, or set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to a running one</source>
        <translation>kann keine Anzeige öffnen (%1): In einer Desktop-Sitzung starten oder DISPLAY (X11) bzw. WAYLAND_DISPLAY (Wayland) auf eine laufende setzen</translation>
    </message>
    <message>
        <source>--sound-cues needs on or off</source>
        <translation>--sound-cues braucht on oder off</translation>
    </message>
    <message>
        <source>--sound-cues is given more than once</source>
        <translation>--sound-cues ist mehr als einmal angegeben</translation>
    </message>
    <message>
        <source>--sound-cues takes on or off</source>
        <translation>--sound-cues nimmt on oder off</translation>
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
        <translation>Aufruf: drovana [--record DATEI | --replay DATEI] [--sound-cues=on|off]

Drovana ist ein kleines Arcade-Spiel: Steuere ein Schiff mit den Pfeiltasten über die
nächtliche Stadt und schieße mit der Leertaste die fallenden Bomben ab. Runden startest
du im Menü „Datei“.

Das Spiel öffnet sein Fenster auf der Anzeige des Desktops (X11 oder Wayland). Die
Umgebungsvariablen des Toolkits gelten weiterhin, etwa QT_QPA_PLATFORM (wayland oder
xcb) und QT_SCALE_FACTOR (2 verdoppelt die Größe).

  --record DATEI  wie gewohnt spielen und alles, was du tust, sofort in DATEI schreiben,
                  am Ende mit dem Zustand des Spiels; einem Fehlerbericht beigelegt,
                  zeigt sie jedem genau, was geschehen ist
  --replay DATEI  eine Aufnahme im Fenster in ihrem eigenen Tempo ansehen; das Spiel
                  bleibt auf dem letzten Bild offen (Strg+Q oder das Schließfeld beendet es)
  --sound-cues=on|off
                  mit Tonsignalen an oder aus starten; ohne die Option erklingen
                  sie, während ein Bildschirmleser läuft (im Spiel schaltet S sie
                  ein oder aus)
  -h, --help      diesen Text ausgeben und beenden
  -v, --version   die Version ausgeben und beenden
  --              beendet die Optionen; danach nimmt das Spiel nichts mehr an

Das Handbuch, sobald das Spiel installiert ist: man 6 drovana
</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>%1 may be changed by another user</source>
        <translation>%1 kann von einem anderen Benutzer geändert werden</translation>
    </message>
    <message>
        <source>no sound cues: %1</source>
        <extracomment>The game&apos;s one line when it plays silent; %1 is why, one of the sound plugin&apos;s reasons (its path stands as it is).</extracomment>
        <translation>keine Tonsignale: %1</translation>
    </message>
    <message>
        <source>the sound plugin %1 is not loaded: %2</source>
        <translation>das Ton-Plugin %1 wird nicht geladen: %2</translation>
    </message>
    <message>
        <source>the sound plugin cannot be loaded: %1</source>
        <translation>das Ton-Plugin kann nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>the sound plugin is not installed at %1</source>
        <translation>das Ton-Plugin ist nicht unter %1 installiert</translation>
    </message>
    <message>
        <source>it is in use by a game that records it</source>
        <translation>sie wird von einem Spiel belegt, das in sie aufnimmt</translation>
    </message>
    <message>
        <source>no program reads the pipe (FIFO)</source>
        <translation>kein Programm liest aus der Pipe (FIFO)</translation>
    </message>
    <message>
        <source>it changed while it was being opened</source>
        <translation>sie hat sich beim Öffnen geändert</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>it is a symbolic link, which is followed only to a device or a pipe</source>
        <translation>sie ist ein symbolischer Link, dem nur zu einem Gerät oder einer Pipe gefolgt wird</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>sie ist ein Socket</translation>
    </message>
    <message>
        <source>the path holds a NUL byte</source>
        <translation>der Pfad enthält ein NUL-Byte</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>kann %1 nicht schreiben: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2; the game goes on unrecorded</source>
        <translation>kann %1 nicht schreiben: %2; das Spiel läuft ohne Aufnahme weiter</translation>
    </message>
    <message>
        <source>cannot write %1: %2; the recording ends with the last input that fit, and replays to there</source>
        <translation>kann %1 nicht schreiben: %2; die Aufnahme endet mit der letzten Eingabe, die Platz fand, und lässt sich bis dorthin abspielen</translation>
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
        <translation>Aufruf: drovana-script [SKRIPT]

Führt die echten Fenster des Spiels auf einer virtuellen Uhr aus, gesteuert vom Skript in
SKRIPT oder, ohne SKRIPT oder mit -, von der Standardeingabe. Was das Skript ausgibt, geht
auf die Standardausgabe; Status 0, wenn alles lief, 2 mit einer Zeile auf der
Standardfehlerausgabe bei der ersten Zeile, die nicht verstanden wird.

  --language CODE  das Spiel in einer seiner Übersetzungen zeigen (de, pt_BR, ...);
                   ohne die Option auf Englisch, gleich welche Locale
  -h, --help       diesen Text ausgeben und beenden
  -v, --version    die Version ausgeben und beenden
</translation>
    </message>
</context>
</TS>
