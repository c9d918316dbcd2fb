<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Drovana</name>
    <message>
        <source>File</source>
        <extracomment>The game window&apos;s menu: start a round, pause, reset or end the game.</extracomment>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>1 Bomb</source>
        <translation>1 bombe</translation>
    </message>
    <message>
        <source>2 Bombs</source>
        <translation>2 bombes</translation>
    </message>
    <message>
        <source>3 Bombs</source>
        <translation>3 bombes</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Unpause</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>You Lose</source>
        <translation>Perdu</translation>
    </message>
    <message>
        <source>Bombs Destroyed:</source>
        <translation>Détruites :</translation>
    </message>
    <message>
        <source>Ship</source>
        <translation>Vaisseau</translation>
    </message>
    <message>
        <source>Bomb</source>
        <translation>Bombe</translation>
    </message>
    <message>
        <source>A falling bomb: shoot it before it meets the ship.</source>
        <translation>Une bombe qui tombe : abattez-la avant qu&apos;elle touche le vaisseau.</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>Your laser shot, climbing to the top of the field.</source>
        <translation>Votre tir de laser, qui monte vers le haut du terrain.</translation>
    </message>
    <message>
        <source>Explosion</source>
        <translation>Explosion</translation>
    </message>
    <message>
        <source>Where a bomb met the ship.</source>
        <translation>Là où une bombe a touché le vaisseau.</translation>
    </message>
    <message>
        <source>A bomb met the ship. Steer it back up with the Up arrow.</source>
        <translation>Une bombe a touché le vaisseau. Remontez-le avec la flèche du haut.</translation>
    </message>
    <message>
        <source>The score beside it counts the bombs shot down.</source>
        <translation>Le score à côté compte les bombes abattues.</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Bombs destroyed so far.</source>
        <translation>Bombes détruites jusqu&apos;ici.</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Immeuble</translation>
    </message>
    <message>
        <source>A building of the city skyline.</source>
        <translation>Un immeuble de la ville dans la nuit.</translation>
    </message>
    <message>
        <source>Start a round of bombs, pause, reset or exit.</source>
        <translation>Lancer une manche de bombes, mettre en pause, réinitialiser ou quitter.</translation>
    </message>
    <message>
        <source>The difficulty level.</source>
        <translation>Le niveau de difficulté.</translation>
    </message>
    <message>
        <source>The introduction and the about box.</source>
        <translation>L&apos;introduction et les infos sur le jeu.</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barre de menus</translation>
    </message>
    <message>
        <source>The commands of Drovana.</source>
        <translation>Les commandes de Drovana.</translation>
    </message>
    <message>
        <source>Chooses the item</source>
        <translation>Choisit l&apos;élément</translation>
    </message>
    <message>
        <source>Overflow: the score cannot count past 32767. It stays at 32767, and play goes on.</source>
        <translation>Dépassement : le score ne peut pas aller au-delà de 32767. Il reste à 32767 et la partie continue.</translation>
    </message>
    <message>
        <source>Form1</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>This project was created for the Mid-year. It was used using a lot of timers and other things. Probably could be easier if collections were used. </source>
        <translation>Projet créé pour le semestre, avec beaucoup de minuteries et autres choses. Des collections auraient sans doute tout simplifié.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Drovana</source>
        <translation>À propos de Drovana</translation>
    </message>
    <message>
        <source>How the game was made.</source>
        <translation>Comment le jeu a été fait.</translation>
    </message>
    <message>
        <source>The about box&apos;s heading.</source>
        <translation>Le titre de la boîte d&apos;infos.</translation>
    </message>
    <message>
        <source>Puts the about box away.</source>
        <translation>Ferme la boîte d&apos;infos.</translation>
    </message>
    <message>
        <source>Difficulty Level</source>
        <translation>Niveau de difficulté</translation>
    </message>
    <message>
        <source>Choose your Difficulty leve (1-5)</source>
        <translation>Niveau de difficulté (1-5)</translation>
    </message>
    <message>
        <source>Type a difficulty level from 1 to 5, then press Ok.</source>
        <translation>Tapez un niveau de difficulté de 1 à 5, puis appuyez sur OK.</translation>
    </message>
    <message>
        <source>Emblem</source>
        <translation>Emblème</translation>
    </message>
    <message>
        <source>A metal helmet before two crossed blades.</source>
        <translation>Un casque de métal devant deux lames croisées.</translation>
    </message>
    <message>
        <source>What to type in the box below.</source>
        <translation>Ce qu&apos;il faut taper dans la case en dessous.</translation>
    </message>
    <message>
        <source>Difficulty level</source>
        <translation>Niveau de difficulté</translation>
    </message>
    <message>
        <source>A level from 1 to 5.</source>
        <translation>Un niveau de 1 à 5.</translation>
    </message>
    <message>
        <source>Keeps the level typed and puts the window away.</source>
        <translation>Garde le niveau tapé et ferme la fenêtre.</translation>
    </message>
    <message>
        <source>The Year was 2004...</source>
        <translation>C&apos;était en 2004...</translation>
    </message>
    <message>
        <source>...and this is just an introduction example</source>
        <translation>...et ce n&apos;est qu&apos;un exemple d&apos;introduction</translation>
    </message>
    <message>
        <source>of what I can do</source>
        <translation>de mes talents</translation>
    </message>
    <message>
        <source>I will probably need something better</source>
        <translation>Il me faudra sans doute mieux</translation>
    </message>
    <message>
        <source>A short slideshow: four lines of text, one after another.</source>
        <translation>Un court diaporama : quatre lignes de texte, l&apos;une après l&apos;autre.</translation>
    </message>
    <message>
        <source>A line of the introduction.</source>
        <translation>Une ligne de l&apos;introduction.</translation>
    </message>
    <message>
        <source>The play field: steer the ship with the arrow keys and fire the laser with the space bar at the bombs. F10, or Alt pressed and released alone, opens the menus.</source>
        <translation>Le terrain de jeu : dirigez le vaisseau avec les flèches et tirez au laser sur les bombes avec la barre d&apos;espace. F10, ou Alt pressée et relâchée seule, ouvre les menus.</translation>
    </message>
    <message>
        <source>Your ship. The arrow keys move it; the space bar fires the laser. S turns the sound cues on or off; H tells the score and the state of play.</source>
        <translation>Votre vaisseau. Les flèches le déplacent ; la barre d&apos;espace tire le laser. S active ou coupe les signaux sonores ; H annonce le score et l&apos;état du jeu.</translation>
    </message>
    <message>
        <source>Sound cues on.</source>
        <translation>Signaux sonores activés.</translation>
    </message>
    <message>
        <source>Sound cues off.</source>
        <translation>Signaux sonores coupés.</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>En pause.</translation>
    </message>
    <message>
        <source>Going on.</source>
        <translation>Reprise.</translation>
    </message>
    <message>
        <source>Reset.</source>
        <translation>Réinitialisé.</translation>
    </message>
    <message>
        <source>Score %1.</source>
        <translation>Score : %1.</translation>
    </message>
    <message>
        <source>One bomb round.</source>
        <translation>Manche à une bombe.</translation>
    </message>
    <message>
        <source>Two bomb round.</source>
        <translation>Manche à deux bombes.</translation>
    </message>
    <message>
        <source>Three bomb round.</source>
        <translation>Manche à trois bombes.</translation>
    </message>
    <message>
        <source>No round.</source>
        <translation>Aucune manche.</translation>
    </message>
    <message>
        <source>One bomb round, paused.</source>
        <translation>Manche à une bombe, en pause.</translation>
    </message>
    <message>
        <source>Two bomb round, paused.</source>
        <translation>Manche à deux bombes, en pause.</translation>
    </message>
    <message>
        <source>Three bomb round, paused.</source>
        <translation>Manche à trois bombes, en pause.</translation>
    </message>
    <message>
        <source>No round, paused.</source>
        <translation>Aucune manche, en pause.</translation>
    </message>
    <message>
        <source>You Lose.</source>
        <translation>Perdu.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Sélectionner &amp;tout</translation>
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
        <translation>--record demande un FICHIER</translation>
    </message>
    <message>
        <source>--replay needs a FILE</source>
        <translation>--replay demande un FICHIER</translation>
    </message>
    <message>
        <source>--record is given more than once</source>
        <translation>--record est donné plus d&apos;une fois</translation>
    </message>
    <message>
        <source>--replay is given more than once</source>
        <translation>--replay est donné plus d&apos;une fois</translation>
    </message>
    <message>
        <source>--record and --replay cannot be given together</source>
        <translation>--record et --replay ne peuvent pas être donnés ensemble</translation>
    </message>
    <message>
        <source>(see &apos;%1 --help&apos;)</source>
        <translation>(voir « %1 --help »)</translation>
    </message>
    <message>
        <source>unknown option</source>
        <translation>option inconnue</translation>
    </message>
    <message>
        <source>unexpected argument</source>
        <translation>argument inattendu</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>impossible d&apos;écrire sur la sortie standard</translation>
    </message>
    <message>
        <source>cannot open a display: the toolkit has no platform %1; unset QT_QPA_PLATFORM, or set it to xcb (X11) or wayland</source>
        <translation>impossible d&apos;ouvrir un affichage : la boîte à outils n&apos;a pas de plateforme %1 ; retirez QT_QPA_PLATFORM, ou mettez-la à xcb (X11) ou wayland</translation>
    </message>
    <message>
        <source>cannot open a display (%1): run it in a desktop session, or set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to a running one</source>
        <translation>impossible d&apos;ouvrir un affichage (%1) : lancez-le dans une session de bureau, ou faites pointer DISPLAY (X11) ou WAYLAND_DISPLAY (Wayland) vers un affichage actif</translation>
    </message>
    <message>
        <source>--sound-cues needs on or off</source>
        <translation>--sound-cues demande on ou off</translation>
    </message>
    <message>
        <source>--sound-cues is given more than once</source>
        <translation>--sound-cues est donné plus d&apos;une fois</translation>
    </message>
    <message>
        <source>--sound-cues takes on or off</source>
        <translation>--sound-cues accepte on ou off</translation>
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
        <translation>Utilisation : drovana [--record FICHIER | --replay FICHIER] [--sound-cues=on|off]

Drovana est un petit jeu d&apos;arcade : dirigez un vaisseau au-dessus de la ville la nuit
avec les flèches et abattez les bombes qui tombent avec la barre d&apos;espace. Les manches
se lancent depuis le menu Fichier.

Le jeu ouvre sa fenêtre sur l&apos;affichage du bureau (X11 ou Wayland). Les variables
d&apos;environnement de la boîte à outils s&apos;appliquent toujours, comme QT_QPA_PLATFORM
(wayland ou xcb) et QT_SCALE_FACTOR (2 double sa taille).

  --record FICHIER  jouer comme d&apos;habitude et écrire tout ce que vous faites dans
                    FICHIER au fur et à mesure, avec l&apos;état du jeu à la fin ; jointe à
                    un rapport de bogue, elle montre à chacun ce qui s&apos;est passé
  --replay FICHIER  regarder un enregistrement dans la fenêtre, à son propre rythme ;
                    le jeu reste ouvert sur sa dernière image (Ctrl+Q ou la case de
                    fermeture le termine)
  --sound-cues=on|off
                    démarrer avec les signaux sonores activés (on) ou coupés (off) ;
                    sans cette option, ils jouent quand un lecteur d&apos;écran tourne
                    (en jeu, S les active ou les coupe)
  -h, --help        afficher ce texte et quitter
  -v, --version     afficher la version et quitter
  --                termine les options ; le jeu ne prend rien après

Le manuel, une fois le jeu installé : man 6 drovana
</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>%1 may be changed by another user</source>
        <translation>%1 peut être modifié par un autre utilisateur</translation>
    </message>
    <message>
        <source>no sound cues: %1</source>
        <extracomment>The game&apos;s one line when it plays silent; %1 is why, one of the sound plugin&apos;s reasons (its path stands as it is).</extracomment>
        <translation>pas de signaux sonores : %1</translation>
    </message>
    <message>
        <source>the sound plugin %1 is not loaded: %2</source>
        <translation>le module de son %1 n&apos;est pas chargé : %2</translation>
    </message>
    <message>
        <source>the sound plugin cannot be loaded: %1</source>
        <translation>le module de son ne peut pas être chargé : %1</translation>
    </message>
    <message>
        <source>the sound plugin is not installed at %1</source>
        <translation>le module de son n&apos;est pas installé dans %1</translation>
    </message>
    <message>
        <source>it is in use by a game that records it</source>
        <translation>il est occupé par un jeu qui y enregistre</translation>
    </message>
    <message>
        <source>no program reads the pipe (FIFO)</source>
        <translation>aucun programme ne lit le tube (FIFO)</translation>
    </message>
    <message>
        <source>it changed while it was being opened</source>
        <translation>il a changé pendant son ouverture</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>it is a symbolic link, which is followed only to a device or a pipe</source>
        <translation>c&apos;est un lien symbolique, qui n&apos;est suivi que vers un périphérique ou un tube</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>c&apos;est une socket</translation>
    </message>
    <message>
        <source>the path holds a NUL byte</source>
        <translation>le chemin contient un octet NUL</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2; the game goes on unrecorded</source>
        <translation>impossible d&apos;écrire %1 : %2 ; le jeu continue sans enregistrement</translation>
    </message>
    <message>
        <source>cannot write %1: %2; the recording ends with the last input that fit, and replays to there</source>
        <translation>impossible d&apos;écrire %1 : %2 ; l&apos;enregistrement s&apos;arrête à la dernière entrée qui a tenu, et se rejoue jusque-là</translation>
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
        <translation>Utilisation : drovana-script [SCRIPT]

Lance les vraies fenêtres du jeu sur une horloge virtuelle, pilotées par le script
SCRIPT, ou par l&apos;entrée standard sans SCRIPT ou avec -. Ce que le script affiche va sur
la sortie standard ; état 0 quand tout s&apos;est déroulé, 2 avec une ligne sur la sortie
d&apos;erreur à la première ligne qui ne peut être comprise.

  --language CODE  montrer le jeu dans l&apos;une de ses traductions (de, pt_BR, ...) ;
                   sans elle, en anglais quelle que soit la locale
  -h, --help       afficher ce texte et quitter
  -v, --version    afficher la version et quitter
</translation>
    </message>
</context>
</TS>
