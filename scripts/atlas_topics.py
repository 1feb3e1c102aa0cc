"""The sixteen Moon topics of the information window, written into
datilun.txt and motilun.txt so that each stands on its fixed line range.

Each topic is a list of paragraphs, wrapped to fill its range; a topic that
needs fewer lines is padded with empty lines, and lines between ranges are
empty. The first line of a topic holds at least 60 characters, because the
topic's recording is named after them."""

import textwrap

ENCODING = "cp1252"
EOL = "\r\n"
NAME_CHARS = 60

# (title, file, first line, last line)
TOPICS = [
    ("Caratteristiche della superficie", "datilun.txt", 61, 101),
    ("Cartografie lunari", "datilun.txt", 201, 315),
    ("Disegnare La luna", "datilun.txt", 141, 196),
    ("Distanza Terra/Luna", "motilun.txt", 1, 39),
    ("Eclissi", "motilun.txt", 101, 159),
    ("Fasi Lunari", "motilun.txt", 71, 90),
    ("Il percorso della Luna in cielo", "motilun.txt", 301, 330),
    ("La geologia lunare", "motilun.txt", 191, 242),
    ("Le maree", "motilun.txt", 271, 298),
    ("Librazioni", "motilun.txt", 171, 182),
    ("L'uomo sulla Luna", "datilun.txt", 1, 25),
    ("Quanto ritarda la Luna ogni giorno", "motilun.txt", 341, 366),
    ("Rivoluzione", "motilun.txt", 51, 62),
    ("Rotazione", "motilun.txt", 251, 262),
    ("Sparizioni e apparizioni", "datilun.txt", 111, 134),
    ("Struttura interna", "datilun.txt", 31, 49),
]

TEXTS = {
"Caratteristiche della superficie": [
    "La superficie della Luna vista con un piccolo telescopio mostra due tipi di terreno ben "
    "distinti: le regioni chiare, dette terre alte, e le grandi pianure scure, i mari.",
    "Le terre alte coprono la maggior parte della superficie e sono fittamente segnate da "
    "crateri. Sono le regioni più antiche, formate da rocce ricche di feldspato, più chiare e "
    "riflettenti.",
    "I mari sono pianure di lava basaltica, più scura, che ha riempito i grandi bacini da "
    "impatto. Si concentrano sulla faccia visibile; sulla faccia nascosta sono rari. Il nome "
    "risale agli osservatori del Seicento, che li credevano distese d'acqua. Oltre ai mari si "
    "distinguono l'Oceano delle Tempeste, il più esteso, e superfici minori chiamate laghi, "
    "golfi e paludi.",
    "I crateri da impatto vanno da pochi metri a centinaia di chilometri. I più piccoli sono "
    "semplici conche; quelli più grandi hanno pareti a terrazze, un fondo piatto e spesso "
    "picchi centrali; i più vasti diventano bacini ad anelli. Alcuni crateri giovani, come "
    "Tycho e Copernicus, sono circondati da raggi chiari di materiale espulso, ben visibili "
    "intorno al plenilunio.",
    "Le catene montuose, come gli Appennini e le Alpi lunari, sono i bordi sollevati dei grandi "
    "bacini. Sui mari si vedono dorsali basse e sinuose; altrove si trovano solchi (rimae), "
    "valli, scarpate e catene di piccoli crateri.",
    "La Luna non ha atmosfera né acqua liquida: le ombre sono nere e nette e il rilievo si "
    "legge bene solo vicino al terminatore, dove il Sole è basso.",
    "Nelle zone dei mari si vedono anche basse cupole di origine vulcanica, come quelle "
    "vicino al cratere Hortensius. I mari non hanno tutti lo stesso tono: le lave più ricche "
    "di titanio appaiono un poco più bluastre, le altre più brune, una differenza che le "
    "fotografie a colori molto saturati mettono in evidenza.",
],
"Cartografie lunari": [
    "Le prime carte della Luna disegnate al telescopio risalgono al 1609 e al 1610, con i "
    "disegni di Thomas Harriot e di Galileo Galilei; Galileo pubblicò i suoi nel Sidereus "
    "Nuncius del 1610, mostrando che la Luna ha montagne e crateri.",
    "Nel 1645 Michael van Langren, detto Langrenus, pubblicò una carta con nomi dati alle "
    "formazioni. Nel 1647 Johannes Hevelius pubblicò la Selenographia, con carte delle fasi e "
    "una nomenclatura ispirata alla geografia terrestre, da cui vengono ancora nomi come "
    "Alpi, Appennini e Caucaso.",
    "Nel 1651 Giovanni Battista Riccioli e Francesco Maria Grimaldi pubblicarono nell'Almagestum "
    "Novum la carta che fissò il sistema di nomi ancora in uso: i crateri dedicati ad "
    "astronomi e filosofi, i mari con nomi legati al tempo atmosferico e agli stati d'animo, "
    "come Mare delle Piogge, Mare della Serenità e Mare della Tranquillità.",
    "Nel Settecento Tobias Mayer misurò le posizioni delle formazioni con un reticolo di "
    "coordinate; la sua carta fu pubblicata nel 1775. Johann Hieronymus Schröter pubblicò dal "
    "1791 molti disegni dettagliati. Tra il 1834 e il 1836 Wilhelm Beer e Johann Heinrich "
    "Mädler pubblicarono la Mappa Selenographica, per decenni la carta di riferimento, seguita "
    "nel 1837 dal loro libro sulla Luna. Nel 1878 fu pubblicata la grande carta di Julius "
    "Schmidt, di circa due metri di diametro.",
    "Fu Mädler a introdurre l'uso di indicare con una lettera maiuscola i crateri minori "
    "vicini a uno maggiore, sistema ancora in uso.",
    "La prima fotografia della Luna è un dagherrotipo fatto da John William Draper nel 1840.",
    "Tra Ottocento e Novecento lavorarono molti selenografi dilettanti, come Edmund Neison, "
    "Walter Goodacre e Hugh Percy Wilkins, autori di carte e libri per gli osservatori.",
    "Con la fotografia la cartografia cambiò: nascono i grandi atlanti fotografici, come "
    "quello dell'Osservatorio di Parigi pubblicato tra il 1896 e il 1910. Nel 1935 l'Unione "
    "Astronomica Internazionale pubblicò il primo elenco ufficiale dei nomi, compilato da "
    "Mary Blagg e Karl Müller.",
    "Nel 1960 uscì il Photographic Lunar Atlas curato da Gerard Kuiper, con le migliori "
    "fotografie fatte da terra, e nel 1967 il Consolidated Lunar Atlas.",
    "Con le sonde spaziali arrivò la faccia nascosta: la sovietica Luna 3 la fotografò per "
    "la prima volta nel 1959. Tra il 1966 e il 1967 i cinque Lunar Orbiter statunitensi "
    "fotografarono quasi tutta la superficie per preparare gli sbarchi, e negli anni "
    "Sessanta furono pubblicate le carte LAC in scala uno a un milione, i cui nomi si "
    "usano ancora per dividere la faccia visibile.",
    "Nel 1961 l'Unione Astronomica Internazionale adottò la convenzione astronautica delle "
    "coordinate: l'est lunare è dalla parte del Mare delle Crisi, cioè a destra per chi "
    "guarda la Luna a occhio nudo dall'emisfero nord con il sud in basso. Le carte più "
    "vecchie usano la convenzione opposta, e bisogna farci attenzione.",
    "Le coordinate selenografiche si misurano come quelle terrestri: la latitudine dall'equatore "
    "lunare verso i poli, la longitudine dal meridiano centrale, quello che passa per il centro "
    "del disco alla librazione zero, positiva verso est.",
    "Nel 1994 la sonda Clementine riprese l'intera Luna in più colori; il suo mosaico è la "
    "base delle immagini di questo atlante. Dal 2009 il Lunar Reconnaissance Orbiter ha "
    "prodotto carte e modelli del rilievo con dettagli di pochi metri; importanti anche le "
    "sonde giapponese Kaguya, cinesi Chang'e e indiane Chandrayaan.",
    "Oggi i nomi delle formazioni sono assegnati dall'Unione Astronomica Internazionale e "
    "raccolti nel Gazetteer of Planetary Nomenclature; da questo elenco vengono i nomi, le "
    "posizioni e le dimensioni usati nell'atlante. I crateri minori vicini a uno maggiore "
    "portano il suo nome seguito da una lettera, come Copernicus A.",
    "Per l'osservatore, una buona carta va usata con l'orientamento del proprio strumento: un "
    "telescopio rifrattore con diagonale dà un'immagine speculare, un newtoniano la capovolge. "
    "Conviene girare la carta finché le formazioni più note, i mari e i grandi crateri, non "
    "corrispondono a quanto si vede all'oculare.",
],
"Disegnare La luna": [
    "Disegnare la Luna al telescopio insegna a osservare, perché costringe a guardare a "
    "lungo e a "
    "notare dettagli che a un'occhiata sfuggono.",
    "Il materiale è semplice: matite di diversa durezza, per esempio HB, 2B e 4B, una gomma, "
    "uno sfumino e fogli di carta bianca liscia; molti disegnano anche con pastelli bianchi su "
    "carta nera, che rende bene il contrasto tra superficie illuminata e ombre.",
    "Conviene scegliere una zona piccola vicino al terminatore, dove le ombre sono lunghe e il "
    "rilievo si vede meglio. Si comincia tracciando a leggeri tratti i contorni delle "
    "formazioni principali, poi le ombre, che sono la parte che cambia più in fretta: in "
    "un'ora il Sole sulla Luna si alza di circa mezzo grado e le ombre si accorciano in modo "
    "visibile. Per questo un disegno non dovrebbe richiedere più di un'ora circa.",
    "Alla fine si aggiungono le mezze tinte e i dettagli minori, confrontando spesso il foglio "
    "con l'immagine all'oculare.",
    "Accanto al disegno vanno annotati data e ora in tempo universale all'inizio e alla fine, "
    "strumento, ingrandimento, condizioni del cielo (stabilità dell'aria e trasparenza), e "
    "l'orientamento, cioè dove sono il nord e l'est. Con questi dati si ricava la colongitudine "
    "e chiunque può confrontare il disegno con altre osservazioni fatte con la stessa "
    "illuminazione.",
    "Gli ingrandimenti utili dipendono dallo strumento e dalla stabilità dell'aria: spesso si "
    "lavora tra 100 e 250 volte. Un filtro neutro o polarizzatore riduce l'abbagliamento "
    "vicino al plenilunio.",
    "Per la stabilità dell'aria si usa spesso la scala di Antoniadi, da I (immagine perfetta) "
    "a V (immagine pessima), da annotare accanto al disegno.",
    "Le fasi più adatte sono quelle intorno al primo e all'ultimo quarto, quando il "
    "terminatore attraversa la parte centrale del disco e le formazioni non appaiono "
    "scorciate.",
    "La finestra dei disegni lunari di questo programma mostra immagini in stile matita "
    "generate dal mosaico di albedo della sonda Clementine, non disegni di osservatori: "
    "possono servire come guida per orientarsi, mentre il disegno vero resta quello fatto "
    "all'oculare.",
],
"Distanza Terra/Luna": [
    "La distanza media tra i centri della Terra e della Luna è di circa 384400 chilometri, "
    "circa trenta volte il diametro terrestre. La luce la percorre in circa 1,3 secondi.",
    "L'orbita della Luna è un'ellisse con eccentricità media di circa 0,055, per di più "
    "deformata dall'attrazione del Sole. Al perigeo, il punto più vicino, la distanza scende "
    "a valori tra circa 356400 e 370400 chilometri; all'apogeo, il più lontano, sale a valori "
    "tra circa 404000 e 406700 chilometri.",
    "Per questo il diametro apparente della Luna cambia di circa il 14 per cento tra apogeo e "
    "perigeo: da circa 29,4 a circa 33,5 primi d'arco. Un plenilunio vicino al perigeo appare "
    "più grande e più luminoso di uno vicino all'apogeo.",
    "La distanza si misura oggi con impulsi laser riflessi dai catadiottri lasciati sulla "
    "superficie dalle missioni Apollo 11, 14 e 15 e dai veicoli sovietici Lunokhod, con "
    "un'incertezza di pochi millimetri.",
    "Già nel II secolo a.C. Ipparco stimò la distanza della Luna in circa sessanta raggi "
    "terrestri, un valore vicino a quello vero. La parallasse orizzontale media della Luna, "
    "l'angolo sotto cui dalla Luna si vedrebbe il raggio terrestre, è di circa 57 primi "
    "d'arco.",
    "Le misure mostrano che la Luna si allontana dalla Terra di circa 3,8 centimetri all'anno, "
    "per effetto delle maree, che trasferiscono alla Luna parte della rotazione terrestre.",
],
"Eclissi": [
    "Un'eclisse avviene quando il Sole, la Terra e la Luna si trovano quasi allineati. Poiché "
    "l'orbita lunare è inclinata di circa 5 gradi sull'eclittica, l'allineamento è abbastanza "
    "stretto solo quando la Luna nuova o piena cade vicino a uno dei nodi, i due punti in cui "
    "l'orbita lunare attraversa l'eclittica.",
    "Un'eclisse di Sole avviene al novilunio, quando l'ombra della Luna cade sulla Terra. È "
    "totale nella stretta fascia toccata dal cono d'ombra, che non supera di solito poche "
    "centinaia di chilometri di larghezza; è parziale nella vasta zona della penombra; è "
    "anulare quando la Luna, vicina all'apogeo, appare più piccola del Sole e ne lascia "
    "scoperto un anello. La totalità dura al massimo poco più di sette minuti.",
    "Un'eclisse di Luna avviene al plenilunio, quando la Luna entra nell'ombra della Terra. È "
    "visibile da tutto l'emisfero in cui la Luna è sopra l'orizzonte. Può essere di penombra, "
    "parziale o totale; durante la totalità la Luna non scompare ma prende un colore rosso "
    "scuro, perché l'atmosfera terrestre devia verso di essa la luce rossa del Sole.",
    "Le eclissi si raggruppano in stagioni distanti circa 173 giorni, il tempo che il Sole "
    "impiega a tornare allo stesso nodo dell'orbita lunare. In un anno avvengono da quattro a "
    "sette eclissi, di cui almeno due di Sole.",
    "Dopo un periodo di 6585,3 giorni, circa 18 anni e 11 giorni, detto saros, Sole, Luna e "
    "nodi tornano quasi nella stessa configurazione e le eclissi si ripetono con caratteri "
    "simili, spostate di circa un terzo di giro della Terra verso ovest.",
    "Da un dato luogo un'eclisse totale di Sole si vede in media solo una volta ogni tre o "
    "quattro secoli, mentre le eclissi totali di Luna sono visibili molto più spesso, "
    "perché si vedono da metà della Terra.",
    "La luminosità della Luna durante la totalità si stima con la scala di Danjon, da L = 0 "
    "(Luna quasi invisibile) a L = 4 (Luna arancione chiara); dipende dalla polvere e dalle "
    "nubi nell'atmosfera terrestre.",
    "Il Sole non va mai osservato senza filtri adatti, neppure durante le fasi parziali di "
    "un'eclisse; un'eclisse di Luna si osserva invece a occhio nudo senza alcun pericolo.",
],
"Fasi Lunari": [
    "La Luna non ha luce propria e ne vediamo soltanto la metà illuminata dal Sole, vista da "
    "angolazioni che cambiano mentre essa gira intorno alla Terra.",
    "Al novilunio la Luna è tra la Terra e il Sole e ci rivolge la faccia in ombra. Poi appare "
    "come una falce la sera a ovest, cresce fino al primo quarto, quando è illuminata per "
    "metà, e diventa piena al plenilunio, opposta al Sole. Quindi cala fino all'ultimo quarto "
    "e torna falce al mattino, prima del nuovo novilunio.",
    "Il ciclo delle fasi dura in media 29,53 giorni, il mese sinodico. La linea che separa la "
    "parte illuminata da quella in ombra è il terminatore; la sua posizione si indica con la "
    "colongitudine, che vale circa 270 gradi al novilunio, 0 al primo quarto, 90 al plenilunio "
    "e 180 all'ultimo quarto.",
],
"Il percorso della Luna in cielo": [
    "La Luna si sposta tra le stelle da ovest verso est di circa 13 gradi al giorno, più di "
    "mezzo grado all'ora, cioè circa il proprio diametro ogni ora; compie il giro completo "
    "del cielo in 27,3 giorni.",
    "Il suo cammino resta vicino all'eclittica, da cui si scosta al massimo di circa 5 gradi, "
    "e attraversa quindi le costellazioni dello zodiaco.",
    "Come il Sole nel corso dell'anno, la Luna nel corso del mese sale e scende in "
    "declinazione. L'ampiezza di questa oscillazione cambia con un ciclo di 18,6 anni, il "
    "periodo di regressione dei nodi: negli anni dei lunistizi maggiori la declinazione "
    "raggiunge circa 28,6 gradi a nord e a sud, in quelli dei lunistizi minori solo circa 18,3 "
    "gradi. L'ultimo lunistizio maggiore è caduto tra il 2024 e il 2025.",
    "Per chi osserva dall'emisfero nord, la Luna piena d'inverno passa alta nel cielo, perché "
    "si trova opposta al Sole, che è basso; d'estate la Luna piena resta bassa sull'orizzonte.",
    "Lungo il suo cammino la Luna può nascondere anche le stelle più luminose dello zodiaco: "
    "Aldebaran, Regolo, Spica e Antares.",
],
"La geologia lunare": [
    "La Luna si formò circa 4,5 miliardi di anni fa. L'ipotesi oggi più accettata è che sia "
    "nata dai detriti di un urto gigantesco tra la Terra primordiale e un corpo grande come "
    "Marte.",
    "All'inizio la Luna era coperta da un oceano di roccia fusa. Raffreddandosi, i minerali "
    "più leggeri, soprattutto il feldspato plagioclasio, vennero a galla e formarono la "
    "crosta delle terre alte, fatta in buona parte di anortosite; le rocce più antiche "
    "riportate dalle missioni Apollo hanno circa 4,4 miliardi di anni.",
    "Nei primi settecento milioni di anni la crosta fu colpita da moltissimi corpi, che "
    "scavarono crateri e grandi bacini ad anelli come quelli del Mare delle Piogge e del Mare "
    "Orientale.",
    "Più tardi, soprattutto tra 3,9 e 3,1 miliardi di anni fa, lave basaltiche risalirono "
    "dall'interno e riempirono i bacini più bassi, formando i mari. Alcune colate sono più "
    "recenti, forse fino a poco più di un miliardo di anni fa. Le rime sinuose, come la Vallis "
    "Schröteri, sono antichi canali di lava; le dorsali dei mari sono rughe dovute alla compressione della crosta.",
    "Da allora la superficie è cambiata poco: nuovi crateri, come Copernicus e Tycho, con i "
    "loro raggi, e la lenta macinazione delle rocce da parte dei micrometeoriti, che ha "
    "prodotto il regolite, uno strato di polvere e frammenti spesso alcuni metri sui mari e "
    "di più sulle terre alte.",
    "La Luna non ha tettonica a placche né vulcani attivi. I sismometri lasciati dagli "
    "astronauti delle missioni Apollo hanno registrato deboli terremoti lunari, in parte "
    "legati alle maree terrestri.",
    "Nei crateri vicini ai poli, dove il Sole non arriva mai, le sonde hanno trovato "
    "ghiaccio d'acqua: nel 2009 la sonda LCROSS lo ha rilevato nel cratere Cabeus, vicino "
    "al polo sud.",
],
"Le maree": [
    "L'attrazione della Luna non è uguale in tutti i punti della Terra: è più forte sul lato "
    "rivolto verso la Luna e più debole sul lato opposto. La differenza deforma gli oceani "
    "in due rigonfiamenti, uno verso la Luna e uno dalla parte opposta.",
    "Mentre la Terra ruota, ogni luogo passa sotto i due rigonfiamenti: per questo ci sono in "
    "genere due alte maree e due basse maree al giorno, con un intervallo medio di circa "
    "12 ore e 25 minuti tra due alte maree.",
    "Anche il Sole produce maree, alte poco meno della metà di quelle lunari. Al novilunio e "
    "al plenilunio i due effetti si sommano e si hanno le maree vive, più ampie; al primo e "
    "all'ultimo quarto si contrastano e si hanno le maree morte.",
    "L'attrito delle maree rallenta la rotazione della Terra, allungando il giorno di circa "
    "due millesimi di secondo per secolo, e allontana lentamente la Luna.",
    "Anche la crosta terrestre si solleva e si abbassa con la marea, di alcune decine di "
    "centimetri. Negli oceani l'escursione dipende molto dalla forma delle coste: in alcune "
    "baie, come quella di Fundy in Canada, supera i 15 metri.",
],
"Librazioni": [
    "Anche se la Luna rivolge sempre la stessa faccia alla Terra, nel corso del tempo ne "
    "possiamo vedere circa il 59 per cento della superficie, grazie alle librazioni.",
    "La librazione in longitudine, fino a circa 8 gradi, nasce dall'orbita ellittica: la "
    "rotazione è uniforme, mentre il moto lungo l'orbita no. La librazione in latitudine, "
    "fino a circa 7 gradi, nasce dall'inclinazione di circa 6,7 gradi dell'equatore lunare "
    "sul piano dell'orbita. A "
    "queste si aggiunge la librazione diurna, di circa un grado, dovuta al punto di vista "
    "dell'osservatore sulla Terra che ruota.",
],
"L'uomo sulla Luna": [
    "L'esplorazione della Luna iniziò nel 1959, quando la sonda sovietica Luna 2 fu il primo "
    "oggetto costruito dall'uomo a raggiungerne la superficie, e Luna 3 fotografò la faccia "
    "nascosta. Nel 1966 Luna 9 e poi la statunitense Surveyor 1 compirono i primi atterraggi "
    "morbidi.",
    "Nel dicembre 1968 l'Apollo 8 portò per la prima volta tre uomini in orbita intorno alla "
    "Luna. Il 20 luglio 1969 il modulo lunare dell'Apollo 11 si posò nel Mare della "
    "Tranquillità: Neil Armstrong e Edwin Aldrin camminarono sulla Luna, mentre Michael Collins "
    "restava in orbita.",
    "Seguirono altri cinque sbarchi riusciti, dall'Apollo 12 all'Apollo 17, tra il 1969 e il "
    "1972; l'Apollo 13 dovette rinunciare all'atterraggio per un guasto. In tutto dodici "
    "astronauti hanno camminato sulla Luna e hanno riportato circa 382 chilogrammi di rocce.",
    "L'Unione Sovietica riportò campioni con sonde automatiche (Luna 16, 20 e 24) e fece "
    "muovere sulla superficie i veicoli telecomandati Lunokhod 1 e 2. In tempi recenti la Cina "
    "ha fatto atterrare le sonde Chang'e, anche sulla faccia nascosta nel 2019, e ha riportato "
    "nuovi campioni.",
    "Sulla superficie gli astronauti lasciarono strumenti scientifici, tra cui sismometri e "
    "i riflettori per i laser che misurano ancora oggi la distanza della Luna.",
],
"Quanto ritarda la Luna ogni giorno": [
    "Poiché la Luna si sposta verso est tra le stelle di circa 13 gradi al giorno, la Terra "
    "deve ruotare un po' di più perché essa torni nella stessa posizione nel cielo: per "
    "questo la Luna sorge, culmina e tramonta ogni giorno più tardi, in media di circa 50 "
    "minuti.",
    "Il ritardo reale del sorgere varia molto nel corso del mese e dell'anno, perché dipende "
    "dall'angolo che il cammino della Luna forma con l'orizzonte e dalla sua velocità "
    "lungo l'orbita. Alle nostre latitudini può scendere a una ventina di minuti o superare "
    "l'ora.",
    "Il ritardo minimo del sorgere si ha quando la Luna attraversa la costellazione dei "
    "Pesci e dell'Ariete, dove l'eclittica forma con l'orizzonte orientale l'angolo più "
    "piccolo. La Luna piena vicina all'equinozio d'autunno, detta Luna del raccolto, sorge così "
    "per più sere di seguito quasi alla stessa ora, poco dopo il tramonto del Sole.",
    "Più si va verso nord, più le differenze crescono; le tabelle di levata e tramonto di "
    "questo programma mostrano i valori per il proprio luogo di osservazione.",
],
"Rivoluzione": [
    "La Luna compie un giro intorno alla Terra rispetto alle stelle in 27,32 giorni: è il "
    "mese siderale. Poiché nello stesso tempo la Terra avanza lungo la sua orbita intorno al "
    "Sole, per tornare alla stessa fase la Luna impiega di più, 29,53 giorni: il mese "
    "sinodico.",
    "Si misurano anche il mese anomalistico, da perigeo a perigeo, di 27,55 giorni, e il mese "
    "draconico, da nodo a nodo, di 27,21 giorni, importante per le eclissi.",
    "La velocità media della Luna lungo l'orbita è di circa un chilometro al secondo.",
],
"Rotazione": [
    "La Luna ruota su se stessa nello stesso tempo in cui compie un giro intorno alla Terra, "
    "27,32 giorni: per questo rivolge a noi sempre la stessa faccia. Questa rotazione "
    "sincrona è il risultato delle maree che la Terra ha prodotto nella Luna in passato e che "
    "ne hanno frenato la rotazione.",
    "L'equatore lunare è inclinato di circa un grado e mezzo sul piano dell'eclittica. Un "
    "giorno lunare, da un'alba all'altra, dura un mese sinodico.",
    "Per chi stesse sulla faccia visibile, la Terra resterebbe quasi ferma nel cielo, con "
    "piccole oscillazioni dovute alle librazioni.",
],
"Sparizioni e apparizioni": [
    "Muovendosi verso est tra le stelle, la Luna passa davanti a stelle e pianeti e li "
    "nasconde: sono le occultazioni. La stella scompare dietro il bordo che precede nel moto, "
    "rivolto a est nel cielo, e riappare dal bordo opposto.",
    "Poiché la Luna non ha atmosfera, la scomparsa di una stella è quasi istantanea: la luce "
    "si spegne in una frazione di secondo. Una stella doppia stretta scompare invece in due "
    "tempi. Un pianeta, che ha un disco visibile, impiega alcuni secondi.",
    "Tra il novilunio e il plenilunio il bordo che avanza è quello in ombra e le sparizioni si "
    "osservano più facilmente; dopo il plenilunio lo stesso vale per le apparizioni.",
    "Quando una stella sfiora il bordo nord o sud della Luna si può avere un'occultazione "
    "radente: la stella scompare e riappare più volte dietro i rilievi del bordo. Le misure "
    "precise dei tempi, oggi fatte spesso con videocamere, servono a conoscere meglio il "
    "moto della Luna e il profilo del suo bordo.",
    "I tempi vanno annotati in tempo universale, con una precisione di almeno un decimo di "
    "secondo, insieme alle coordinate del luogo di osservazione.",
],
"Struttura interna": [
    "La Luna ha un raggio medio di 1737 chilometri e una densità media di 3,34 grammi per "
    "centimetro cubo, minore di quella terrestre. Come la Terra è divisa in strati.",
    "All'esterno c'è la crosta, spessa in media tra 30 e 50 chilometri, più sottile sotto i "
    "mari della faccia visibile e più spessa sulla faccia nascosta.",
    "Sotto si trova il mantello, di rocce ricche di olivina e pirosseno, che arriva fino a "
    "circa 1400 chilometri di profondità; alla sua base c'è probabilmente uno strato in parte "
    "fuso.",
    "Al centro c'è un piccolo nucleo ricco di ferro, con un raggio di circa 350 chilometri, "
    "solido all'interno e fluido all'esterno. Questi dati vengono dai sismometri delle "
    "missioni Apollo e dalle misure del campo di gravità.",
],
}


def topic_lines(title, count):
    """The lines of one topic, exactly count of them."""
    paras = TEXTS[title]
    for width in range(62, 101):
        lines = []
        for k, p in enumerate(paras):
            if k:
                lines.append("")
            lines += textwrap.wrap(p, width, break_long_words=False, break_on_hyphens=False)
        if len(lines) <= count and len(lines[0]) >= NAME_CHARS:
            return lines + [""] * (count - len(lines))
    raise ValueError(f"topic {title!r} does not fit {count} lines")


def wave_name(lines):
    """The recording's base name: the first 60 characters of the topic text
    (its lines each followed by a line feed) without apostrophes, slashes,
    blanks and full stops."""
    text = "".join(line + "\n" for line in lines)[:NAME_CHARS]
    for c in "'/ .":
        text = text.replace(c, "")
    return text


def write(program_dir):
    files = {}
    for title, name, first, last in TOPICS:
        lines = files.setdefault(name, [])
        if len(lines) < last:
            lines += [""] * (last - len(lines))
        body = topic_lines(title, last - first + 1)
        assert all(not lines[i] for i in range(first - 1, last)), title
        lines[first - 1:last] = body
    for name, lines in files.items():
        (program_dir / name).write_bytes((EOL.join(lines) + EOL).encode(ENCODING))
