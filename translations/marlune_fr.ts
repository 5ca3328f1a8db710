<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ApiClient</name>
    <message>
        <source>Sign in with your VPN username and VPN password, or with your client area email and password, not a mix of the two. If your subscription has ended, renew it in the client area.</source>
        <translation>Connectez-vous avec votre nom d&apos;utilisateur et votre mot de passe VPN, ou avec l&apos;e-mail et le mot de passe de votre espace client, sans mélanger les deux. Si votre abonnement a expiré, renouvelez-le dans l&apos;espace client.</translation>
    </message>
    <message>
        <source>Marlune could not reach the server. Check your internet connection and try again.</source>
        <translation>Marlune n&apos;a pas pu joindre le serveur. Vérifiez votre connexion Internet et réessayez.</translation>
    </message>
</context>
<context>
    <name>BreachChipFlow</name>
    <message numerus="yes">
        <source>+%n more</source>
        <translation>
            <numerusform>+%n&#xa0;autre</numerusform>
            <numerusform>+%n&#xa0;autres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BreachChrome</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>BreachCleanCard</name>
    <message>
        <source>Good news: your address is not in any known data breach. We keep checking.</source>
        <translation>Bonne nouvelle&#xa0;: votre adresse ne figure dans aucune fuite de données connue. Nous continuons à vérifier.</translation>
    </message>
</context>
<context>
    <name>BreachDataClass</name>
    <message>
        <source>AI prompts</source>
        <translation>Requêtes d&apos;IA</translation>
    </message>
    <message>
        <source>Academic records</source>
        <translation>Dossiers scolaires</translation>
    </message>
    <message>
        <source>Account balances</source>
        <translation>Soldes de compte</translation>
    </message>
    <message>
        <source>Address book contacts</source>
        <translation>Contacts du carnet d&apos;adresses</translation>
    </message>
    <message>
        <source>Age groups</source>
        <translation>Tranches d&apos;âge</translation>
    </message>
    <message>
        <source>Ages</source>
        <translation>Âges</translation>
    </message>
    <message>
        <source>Appointments</source>
        <translation>Rendez-vous</translation>
    </message>
    <message>
        <source>Apps installed on devices</source>
        <translation>Applis installées sur les appareils</translation>
    </message>
    <message>
        <source>Astrological signs</source>
        <translation>Signes astrologiques</translation>
    </message>
    <message>
        <source>Audio recordings</source>
        <translation>Enregistrements audio</translation>
    </message>
    <message>
        <source>Auth tokens</source>
        <translation>Jetons d&apos;authentification</translation>
    </message>
    <message>
        <source>Avatars</source>
        <translation>Avatars</translation>
    </message>
    <message>
        <source>Bank account numbers</source>
        <translation>Numéros de compte bancaire</translation>
    </message>
    <message>
        <source>Beauty ratings</source>
        <translation>Notes de beauté</translation>
    </message>
    <message>
        <source>Biometric data</source>
        <translation>Données biométriques</translation>
    </message>
    <message>
        <source>Bios</source>
        <translation>Biographies</translation>
    </message>
    <message>
        <source>Booking details</source>
        <translation>Détails de réservation</translation>
    </message>
    <message>
        <source>Browser user agent details</source>
        <translation>Informations sur l&apos;agent utilisateur du navigateur</translation>
    </message>
    <message>
        <source>Browsing histories</source>
        <translation>Historiques de navigation</translation>
    </message>
    <message>
        <source>Buying preferences</source>
        <translation>Préférences d&apos;achat</translation>
    </message>
    <message>
        <source>Car ownership statuses</source>
        <translation>Possession d&apos;une voiture</translation>
    </message>
    <message>
        <source>Career levels</source>
        <translation>Niveaux de carrière</translation>
    </message>
    <message>
        <source>Cellular network names</source>
        <translation>Noms de réseau mobile</translation>
    </message>
    <message>
        <source>Charitable donations</source>
        <translation>Dons caritatifs</translation>
    </message>
    <message>
        <source>Chat logs</source>
        <translation>Historiques de discussion</translation>
    </message>
    <message>
        <source>Citizenship statuses</source>
        <translation>Statuts de citoyenneté</translation>
    </message>
    <message>
        <source>Clothing sizes</source>
        <translation>Tailles de vêtements</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Company names</source>
        <translation>Noms d&apos;entreprise</translation>
    </message>
    <message>
        <source>Credit card CVV</source>
        <translation>Cryptogrammes de carte (CVV)</translation>
    </message>
    <message>
        <source>Credit cards</source>
        <translation>Cartes de crédit</translation>
    </message>
    <message>
        <source>Credit scores</source>
        <translation>Scores de crédit</translation>
    </message>
    <message>
        <source>Credit status information</source>
        <translation>Informations sur la solvabilité</translation>
    </message>
    <message>
        <source>Cryptocurrency wallet addresses</source>
        <translation>Adresses de portefeuilles de cryptomonnaies</translation>
    </message>
    <message>
        <source>Customer feedback</source>
        <translation>Avis de clients</translation>
    </message>
    <message>
        <source>Customer interactions</source>
        <translation>Interactions avec les clients</translation>
    </message>
    <message>
        <source>Customer service records</source>
        <translation>Dossiers du service client</translation>
    </message>
    <message>
        <source>Dates of birth</source>
        <translation>Dates de naissance</translation>
    </message>
    <message>
        <source>Deceased date</source>
        <translation>Dates de décès</translation>
    </message>
    <message>
        <source>Deceased statuses</source>
        <translation>Statuts de décès</translation>
    </message>
    <message>
        <source>Delivery instructions</source>
        <translation>Instructions de livraison</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Informations sur les appareils</translation>
    </message>
    <message>
        <source>Device serial numbers</source>
        <translation>Numéros de série d&apos;appareils</translation>
    </message>
    <message>
        <source>Device usage tracking data</source>
        <translation>Données de suivi d&apos;utilisation des appareils</translation>
    </message>
    <message>
        <source>Disabilities</source>
        <translation>Handicaps</translation>
    </message>
    <message>
        <source>Display names</source>
        <translation>Noms d&apos;affichage</translation>
    </message>
    <message>
        <source>Drinking habits</source>
        <translation>Habitudes de consommation d&apos;alcool</translation>
    </message>
    <message>
        <source>Driver&apos;s licenses</source>
        <translation>Permis de conduire</translation>
    </message>
    <message>
        <source>Drug habits</source>
        <translation>Consommation de drogues</translation>
    </message>
    <message>
        <source>Earnings</source>
        <translation>Revenus</translation>
    </message>
    <message>
        <source>Eating habits</source>
        <translation>Habitudes alimentaires</translation>
    </message>
    <message>
        <source>Education levels</source>
        <translation>Niveaux d&apos;études</translation>
    </message>
    <message>
        <source>Email addresses</source>
        <translation>Adresses e-mail</translation>
    </message>
    <message>
        <source>Email messages</source>
        <translation>E-mails</translation>
    </message>
    <message>
        <source>Employers</source>
        <translation>Employeurs</translation>
    </message>
    <message>
        <source>Employment statuses</source>
        <translation>Situations professionnelles</translation>
    </message>
    <message>
        <source>Encrypted keys</source>
        <translation>Clés chiffrées</translation>
    </message>
    <message>
        <source>Ethnicities</source>
        <translation>Origines ethniques</translation>
    </message>
    <message>
        <source>Family members&apos; names</source>
        <translation>Noms des membres de la famille</translation>
    </message>
    <message>
        <source>Family plans</source>
        <translation>Projets familiaux</translation>
    </message>
    <message>
        <source>Family structure</source>
        <translation>Structure familiale</translation>
    </message>
    <message>
        <source>Financial investments</source>
        <translation>Placements financiers</translation>
    </message>
    <message>
        <source>Financial transactions</source>
        <translation>Transactions financières</translation>
    </message>
    <message>
        <source>Fitness levels</source>
        <translation>Niveaux de forme physique</translation>
    </message>
    <message>
        <source>Flights taken</source>
        <translation>Vols effectués</translation>
    </message>
    <message>
        <source>Forum posts</source>
        <translation>Messages de forum</translation>
    </message>
    <message>
        <source>Genders</source>
        <translation>Genres</translation>
    </message>
    <message>
        <source>Geographic locations</source>
        <translation>Emplacements géographiques</translation>
    </message>
    <message>
        <source>Government issued IDs</source>
        <translation>Pièces d&apos;identité officielles</translation>
    </message>
    <message>
        <source>HIV statuses</source>
        <translation>Statuts VIH</translation>
    </message>
    <message>
        <source>Health insurance information</source>
        <translation>Informations d&apos;assurance maladie</translation>
    </message>
    <message>
        <source>Historical passwords</source>
        <translation>Anciens mots de passe</translation>
    </message>
    <message>
        <source>Home ownership statuses</source>
        <translation>Statuts de propriété du logement</translation>
    </message>
    <message>
        <source>Homepage URLs</source>
        <translation>URL de pages d&apos;accueil</translation>
    </message>
    <message>
        <source>IMEI numbers</source>
        <translation>Numéros IMEI</translation>
    </message>
    <message>
        <source>IMSI numbers</source>
        <translation>Numéros IMSI</translation>
    </message>
    <message>
        <source>IP addresses</source>
        <translation>Adresses IP</translation>
    </message>
    <message>
        <source>IQ levels</source>
        <translation>Niveaux de QI</translation>
    </message>
    <message>
        <source>Income levels</source>
        <translation>Niveaux de revenus</translation>
    </message>
    <message>
        <source>Instant messenger identities</source>
        <translation>Identifiants de messagerie instantanée</translation>
    </message>
    <message>
        <source>Job applications</source>
        <translation>Candidatures</translation>
    </message>
    <message>
        <source>Job titles</source>
        <translation>Intitulés de poste</translation>
    </message>
    <message>
        <source>Language preferences</source>
        <translation>Préférences linguistiques</translation>
    </message>
    <message>
        <source>Latitude and longitude pairs</source>
        <translation>Coordonnées (latitude et longitude)</translation>
    </message>
    <message>
        <source>Licence plates</source>
        <translation>Plaques d&apos;immatriculation</translation>
    </message>
    <message>
        <source>Living costs</source>
        <translation>Coût de la vie</translation>
    </message>
    <message>
        <source>Loan information</source>
        <translation>Informations sur les prêts</translation>
    </message>
    <message>
        <source>Login histories</source>
        <translation>Historiques de connexion</translation>
    </message>
    <message>
        <source>Loyalty program details</source>
        <translation>Informations de programmes de fidélité</translation>
    </message>
    <message>
        <source>MAC addresses</source>
        <translation>Adresses MAC</translation>
    </message>
    <message>
        <source>Marital statuses</source>
        <translation>Situations de famille</translation>
    </message>
    <message>
        <source>Military service</source>
        <translation>Service militaire</translation>
    </message>
    <message>
        <source>Mnemonic phrases</source>
        <translation>Phrases de récupération</translation>
    </message>
    <message>
        <source>Mothers maiden names</source>
        <translation>Noms de jeune fille de la mère</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Noms</translation>
    </message>
    <message>
        <source>Nationalities</source>
        <translation>Nationalités</translation>
    </message>
    <message>
        <source>Net worths</source>
        <translation>Patrimoines</translation>
    </message>
    <message>
        <source>Nicknames</source>
        <translation>Surnoms</translation>
    </message>
    <message>
        <source>Occupations</source>
        <translation>Professions</translation>
    </message>
    <message>
        <source>PINs</source>
        <translation>Codes PIN</translation>
    </message>
    <message>
        <source>Parenting plans</source>
        <translation>Projets parentaux</translation>
    </message>
    <message>
        <source>Partial credit card data</source>
        <translation>Données partielles de carte de crédit</translation>
    </message>
    <message>
        <source>Partial dates of birth</source>
        <translation>Dates de naissance partielles</translation>
    </message>
    <message>
        <source>Partial government issued IDs</source>
        <translation>Pièces d&apos;identité officielles partielles</translation>
    </message>
    <message>
        <source>Partial phone numbers</source>
        <translation>Numéros de téléphone partiels</translation>
    </message>
    <message>
        <source>Passport numbers</source>
        <translation>Numéros de passeport</translation>
    </message>
    <message>
        <source>Password hints</source>
        <translation>Indices de mot de passe</translation>
    </message>
    <message>
        <source>Password strengths</source>
        <translation>Robustesse des mots de passe</translation>
    </message>
    <message>
        <source>Passwords</source>
        <translation>Mots de passe</translation>
    </message>
    <message>
        <source>Payment histories</source>
        <translation>Historiques de paiement</translation>
    </message>
    <message>
        <source>Payment methods</source>
        <translation>Moyens de paiement</translation>
    </message>
    <message>
        <source>Personal descriptions</source>
        <translation>Descriptions personnelles</translation>
    </message>
    <message>
        <source>Personal health data</source>
        <translation>Données de santé personnelles</translation>
    </message>
    <message>
        <source>Personal interests</source>
        <translation>Centres d&apos;intérêt</translation>
    </message>
    <message>
        <source>Phone numbers</source>
        <translation>Numéros de téléphone</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Physical addresses</source>
        <translation>Adresses postales</translation>
    </message>
    <message>
        <source>Physical attributes</source>
        <translation>Caractéristiques physiques</translation>
    </message>
    <message>
        <source>Places of birth</source>
        <translation>Lieux de naissance</translation>
    </message>
    <message>
        <source>Political donations</source>
        <translation>Dons politiques</translation>
    </message>
    <message>
        <source>Political views</source>
        <translation>Opinions politiques</translation>
    </message>
    <message>
        <source>Private messages</source>
        <translation>Messages privés</translation>
    </message>
    <message>
        <source>Professional skills</source>
        <translation>Compétences professionnelles</translation>
    </message>
    <message>
        <source>Profile photos</source>
        <translation>Photos de profil</translation>
    </message>
    <message>
        <source>Profile statistics</source>
        <translation>Statistiques de profil</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>Achats</translation>
    </message>
    <message>
        <source>Purchasing habits</source>
        <translation>Habitudes d&apos;achat</translation>
    </message>
    <message>
        <source>Races</source>
        <translation>Origines raciales</translation>
    </message>
    <message>
        <source>Recovery email addresses</source>
        <translation>Adresses e-mail de récupération</translation>
    </message>
    <message>
        <source>Relationship statuses</source>
        <translation>Situations amoureuses</translation>
    </message>
    <message>
        <source>Religions</source>
        <translation>Religions</translation>
    </message>
    <message>
        <source>Reward program balances</source>
        <translation>Soldes de programmes de récompenses</translation>
    </message>
    <message>
        <source>SMS messages</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Salutations</source>
        <translation>Civilités</translation>
    </message>
    <message>
        <source>School grades (class levels)</source>
        <translation>Niveaux scolaires (classes)</translation>
    </message>
    <message>
        <source>Security questions and answers</source>
        <translation>Questions et réponses de sécurité</translation>
    </message>
    <message>
        <source>Sexual fetishes</source>
        <translation>Fétiches sexuels</translation>
    </message>
    <message>
        <source>Sexual orientations</source>
        <translation>Orientations sexuelles</translation>
    </message>
    <message>
        <source>Shipment tracking numbers</source>
        <translation>Numéros de suivi de colis</translation>
    </message>
    <message>
        <source>Smoking habits</source>
        <translation>Habitudes tabagiques</translation>
    </message>
    <message>
        <source>Social connections</source>
        <translation>Relations sociales</translation>
    </message>
    <message>
        <source>Social media profiles</source>
        <translation>Profils de réseaux sociaux</translation>
    </message>
    <message>
        <source>Social security numbers</source>
        <translation>Numéros de sécurité sociale</translation>
    </message>
    <message>
        <source>Socioeconomic levels</source>
        <translation>Niveaux socio-économiques</translation>
    </message>
    <message>
        <source>Spoken languages</source>
        <translation>Langues parlées</translation>
    </message>
    <message>
        <source>Spouses names</source>
        <translation>Noms des conjoints</translation>
    </message>
    <message>
        <source>Support tickets</source>
        <translation>Tickets d&apos;assistance</translation>
    </message>
    <message>
        <source>Survey results</source>
        <translation>Résultats d&apos;enquêtes</translation>
    </message>
    <message>
        <source>Tattoo status</source>
        <translation>Tatouages</translation>
    </message>
    <message>
        <source>Taxation records</source>
        <translation>Dossiers fiscaux</translation>
    </message>
    <message>
        <source>Telecommunications carrier</source>
        <translation>Opérateur de télécommunications</translation>
    </message>
    <message>
        <source>Time zones</source>
        <translation>Fuseaux horaires</translation>
    </message>
    <message>
        <source>Travel habits</source>
        <translation>Habitudes de voyage</translation>
    </message>
    <message>
        <source>Travel plans</source>
        <translation>Projets de voyage</translation>
    </message>
    <message>
        <source>User statuses</source>
        <translation>Statuts d&apos;utilisateur</translation>
    </message>
    <message>
        <source>User website URLs</source>
        <translation>URL de sites web d&apos;utilisateurs</translation>
    </message>
    <message>
        <source>Usernames</source>
        <translation>Noms d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Utility bills</source>
        <translation>Factures de services publics</translation>
    </message>
    <message>
        <source>VIP statuses</source>
        <translation>Statuts VIP</translation>
    </message>
    <message>
        <source>Vehicle details</source>
        <translation>Informations sur les véhicules</translation>
    </message>
    <message>
        <source>Vehicle identification numbers (VINs)</source>
        <translation>Numéros d&apos;identification de véhicule (VIN)</translation>
    </message>
    <message>
        <source>Vehicle registration plates</source>
        <translation>Plaques d&apos;immatriculation de véhicules</translation>
    </message>
    <message>
        <source>Warranty claims</source>
        <translation>Demandes de garantie</translation>
    </message>
    <message>
        <source>Website activity</source>
        <translation>Activité sur le site web</translation>
    </message>
    <message>
        <source>Work habits</source>
        <translation>Habitudes de travail</translation>
    </message>
    <message>
        <source>Years of professional experience</source>
        <translation>Années d&apos;expérience professionnelle</translation>
    </message>
</context>
<context>
    <name>BreachErrorCard</name>
    <message>
        <source>No internet connection. The scanner shows once the device is online.</source>
        <translation>Pas de connexion Internet. Le scanner s&apos;affichera dès que l&apos;appareil sera en ligne.</translation>
    </message>
    <message>
        <source>The scanner did not answer. Try again in a moment.</source>
        <translation>Le scanner n&apos;a pas répondu. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>BreachFootnote</name>
    <message>
        <source>Breach data: Have I Been Pwned. These are leaks at other companies, not at Marlune.</source>
        <translation>Données des fuites&#xa0;: Have I Been Pwned. Il s&apos;agit de fuites chez d&apos;autres entreprises, pas chez Marlune.</translation>
    </message>
</context>
<context>
    <name>BreachHero</name>
    <message>
        <source>Switch on</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Vérifier maintenant</translation>
    </message>
</context>
<context>
    <name>BreachIneligibleCard</name>
    <message>
        <source>Data Breach Scanner</source>
        <translation>Scanner de fuites de données</translation>
    </message>
    <message>
        <source>While your Marlune service is active, the scanner watches your e-mail address for known data breaches.</source>
        <translation>Tant que votre abonnement Marlune est actif, le scanner recherche votre adresse e-mail dans les fuites de données connues.</translation>
    </message>
</context>
<context>
    <name>BreachLinksCard</name>
    <message>
        <source>All breaches</source>
        <translation>Toutes les fuites</translation>
    </message>
    <message>
        <source>What was exposed</source>
        <translation>Données exposées</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>Que faire</translation>
    </message>
</context>
<context>
    <name>BreachNextCard</name>
    <message>
        <source>Next to review · 1 of %1</source>
        <translation>À examiner · 1 sur %1</translation>
    </message>
    <message>
        <source>Mark as reviewed</source>
        <translation>Marquer comme examinée</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
</context>
<context>
    <name>BreachPageFrame</name>
    <message>
        <source>Data Breach Scanner</source>
        <translation>Scanner de fuites de données</translation>
    </message>
</context>
<context>
    <name>BreachSettingsCard</name>
    <message>
        <source>Automatic checks</source>
        <translation>Vérifications automatiques</translation>
    </message>
    <message>
        <source>Checks run every day; the setting is the same on the Marlune web site and in every Marlune app.</source>
        <translation>Les vérifications ont lieu chaque jour&#xa0;; le réglage est le même sur le site web de Marlune et dans toutes les applis Marlune.</translation>
    </message>
    <message>
        <source>E-mail alerts</source>
        <translation>Alertes par e-mail</translation>
    </message>
    <message>
        <source>An e-mail when your address shows up in a new breach.</source>
        <translation>Un e-mail quand votre adresse apparaît dans une nouvelle fuite.</translation>
    </message>
</context>
<context>
    <name>BreachTexts</name>
    <message>
        <source>Comes with an active service</source>
        <translation>Inclus dans un abonnement actif</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Pas encore vérifié</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>Last check failed, retrying</source>
        <translation>Échec de la dernière vérification, nouvel essai</translation>
    </message>
    <message>
        <source>No breaches found</source>
        <translation>Aucune fuite trouvée</translation>
    </message>
    <message numerus="yes">
        <source>Found in %n breach(es)</source>
        <translation>
            <numerusform>Trouvée dans %n fuite</numerusform>
            <numerusform>Trouvée dans %n fuites</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n breach(es) not reviewed</source>
        <translation>
            <numerusform>%n fuite non examinée</numerusform>
            <numerusform>%n fuites non examinées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n&#xa0;more</source>
        <translation>
            <numerusform>%1 et %n&#xa0;autre</numerusform>
            <numerusform>%1 et %n&#xa0;autres</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn on two-step verification at %1 if it offers it.</source>
        <translation>Activez la validation en deux étapes sur %1 si le service la propose.</translation>
    </message>
    <message>
        <source>Change the password of each service listed, and anywhere else you used the same password.</source>
        <translation>Changez le mot de passe de chaque service listé, et partout où vous avez utilisé le même.</translation>
    </message>
    <message>
        <source>Be careful with e-mails that look like they come from these services: breached addresses get more phishing.</source>
        <translation>Méfiez-vous des e-mails qui semblent venir de ces services&#xa0;: les adresses divulguées reçoivent plus de phishing.</translation>
    </message>
    <message>
        <source>Turn on two-step verification where a service offers it, and use a password manager.</source>
        <translation>Activez la validation en deux étapes quand un service la propose, et utilisez un gestionnaire de mots de passe.</translation>
    </message>
    <message>
        <source>today at %1</source>
        <translation>aujourd&apos;hui à %1</translation>
    </message>
    <message>
        <source>tomorrow at %1</source>
        <translation>demain à %1</translation>
    </message>
    <message>
        <source>yesterday at %1</source>
        <translation>hier à %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Last check: %1</source>
        <translation>Dernière vérification&#xa0;: %1</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Prochaine&#xa0;: %1</translation>
    </message>
    <message>
        <source>The first check runs by %1. You can also check now.</source>
        <translation>La première vérification aura lieu au plus tard %1. Vous pouvez aussi vérifier maintenant.</translation>
    </message>
    <message>
        <source>The first check runs within a day. You can also check now.</source>
        <translation>La première vérification a lieu sous 24 heures. Vous pouvez aussi vérifier maintenant.</translation>
    </message>
    <message>
        <source>Change your %1 password, and the password of every other account where you used it.</source>
        <translation>Changez votre mot de passe %1, ainsi que celui de tout autre compte où vous l&apos;avez utilisé.</translation>
    </message>
    <message>
        <source>Be careful with e-mails that look like they come from %1: breached addresses get more phishing.</source>
        <translation>Méfiez-vous des e-mails qui semblent venir de %1&#xa0;: les adresses divulguées reçoivent plus de phishing.</translation>
    </message>
    <message>
        <source>Check your bank statements. If card details were exposed, ask your bank for a new card.</source>
        <translation>Vérifiez vos relevés bancaires. Si des données de carte ont été exposées, demandez une nouvelle carte à votre banque.</translation>
    </message>
    <message>
        <source>Expect scam calls and texts. Never read a code you got by text to a caller.</source>
        <translation>Attendez-vous à des appels et SMS frauduleux. Ne donnez jamais à un interlocuteur un code reçu par SMS.</translation>
    </message>
</context>
<context>
    <name>ConnectionController</name>
    <message>
        <source>The connection took too long and was stopped. Please try again or choose another server.</source>
        <translation>La connexion a pris trop de temps et a été interrompue. Réessayez ou choisissez un autre serveur.</translation>
    </message>
    <message>
        <source>The server did not answer, so the connection was stopped. Please try another server or change the protocol.</source>
        <translation>Le serveur n&apos;a pas répondu, la connexion a donc été interrompue. Essayez un autre serveur ou changez de protocole.</translation>
    </message>
    <message>
        <source>The connection could not be established. Please try again.</source>
        <translation>Impossible d&apos;établir la connexion. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Préparation</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>Reconnexion</translation>
    </message>
</context>
<context>
    <name>MainGlobe</name>
    <message>
        <source>Remove from favourites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
</context>
<context>
    <name>MenuAccountCard</name>
    <message>
        <source>My account</source>
        <translation>Mon compte</translation>
    </message>
    <message>
        <source>Your account</source>
        <translation>Votre compte</translation>
    </message>
    <message>
        <source>Manage account</source>
        <translation>Gérer le compte</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Se déconnecter</translation>
    </message>
</context>
<context>
    <name>MenuAppCard</name>
    <message>
        <source>App</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Lancer à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>Open Marlune when you sign in to your computer</source>
        <translation>Ouvrir Marlune quand vous ouvrez une session sur votre ordinateur</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Démarrer en arrière-plan</translation>
    </message>
    <message>
        <source>Open in the system tray without showing the window</source>
        <translation>Ouvrir dans la zone de notification sans afficher la fenêtre</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>Thème sombre</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>Globe</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Langue du système</translation>
    </message>
</context>
<context>
    <name>MenuBreachCard</name>
    <message>
        <source>Data Breach Scanner</source>
        <translation>Scanner de fuites de données</translation>
    </message>
</context>
<context>
    <name>MenuFavouritesCard</name>
    <message>
        <source>Favourites</source>
        <translation>Favoris</translation>
    </message>
</context>
<context>
    <name>MenuFooter</name>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Quit Marlune</source>
        <translation>Quitter Marlune</translation>
    </message>
</context>
<context>
    <name>MenuHelpCard</name>
    <message>
        <source>Chat with us</source>
        <translation>Discuter avec nous</translation>
    </message>
    <message>
        <source>Get support</source>
        <translation>Obtenir de l&apos;aide</translation>
    </message>
</context>
<context>
    <name>MenuIpInfoCard</name>
    <message>
        <source>Your IP Information</source>
        <translation>Vos informations IP</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Geolocation</source>
        <translation>Géolocalisation</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Fournisseur</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
</context>
<context>
    <name>MenuPlatformsCard</name>
    <message>
        <source>Marlune on your other devices</source>
        <translation>Marlune sur vos autres appareils</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
</context>
<context>
    <name>MenuSubscriptionCard</name>
    <message>
        <source>Subscription</source>
        <translation>Abonnement</translation>
    </message>
</context>
<context>
    <name>MenuTrafficCard</name>
    <message>
        <source>Traffic</source>
        <translation>Trafic</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Réception</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Envoi</translation>
    </message>
    <message>
        <source>%1 this session</source>
        <translation>%1 pendant cette session</translation>
    </message>
</context>
<context>
    <name>MenuVpnSettingsCard</name>
    <message>
        <source>VPN settings</source>
        <translation>Paramètres VPN</translation>
    </message>
    <message>
        <source>Hides that the traffic is a VPN. Recommended.</source>
        <translation>Masque le fait que le trafic passe par un VPN. Recommandé.</translation>
    </message>
    <message>
        <source>Plain WireGuard, the least overhead.</source>
        <translation>WireGuard standard, avec le moins de surcharge.</translation>
    </message>
    <message>
        <source>Cryptographic ID</source>
        <translation>Identifiant cryptographique</translation>
    </message>
    <message>
        <source>Local Connections</source>
        <translation>Connexions locales</translation>
    </message>
    <message>
        <source>Stream to your TV, print, and reach other devices on your home network while the VPN is on.</source>
        <translation>Diffusez sur votre TV, imprimez et accédez aux autres appareils de votre réseau domestique pendant que le VPN est actif.</translation>
    </message>
    <message>
        <source>Disconnect to change these settings.</source>
        <translation>Déconnectez le VPN pour modifier ces paramètres.</translation>
    </message>
    <message>
        <source>Auto Connect</source>
        <translation>Connexion automatique</translation>
    </message>
    <message>
        <source>Connect to the selected server when Marlune starts</source>
        <translation>Se connecter au serveur choisi au démarrage de Marlune</translation>
    </message>
</context>
<context>
    <name>PageBreachDetail</name>
    <message>
        <source>Only for your own tracking. It changes nothing else and can be undone.</source>
        <translation>Uniquement pour votre suivi. Cela ne change rien d&apos;autre et peut être annulé.</translation>
    </message>
    <message>
        <source>Reviewed %1. Only for your own tracking; checks go on as before.</source>
        <translation>Examinée %1. Uniquement pour votre suivi&#xa0;; les vérifications continuent comme avant.</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>à l&apos;instant</translation>
    </message>
    <message>
        <source>Breach date</source>
        <translation>Date de la fuite</translation>
    </message>
    <message>
        <source>Accounts in it</source>
        <translation>Comptes concernés</translation>
    </message>
    <message>
        <source>Found for</source>
        <translation>Trouvée pour</translation>
    </message>
    <message>
        <source>Found on</source>
        <translation>Trouvée le</translation>
    </message>
    <message>
        <source>Reviewed</source>
        <translation>Examinée</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouvelle</translation>
    </message>
    <message>
        <source>Sensitive breach</source>
        <translation>Fuite sensible</translation>
    </message>
    <message>
        <source>Not verified</source>
        <translation>Non vérifiée</translation>
    </message>
    <message>
        <source>What was exposed</source>
        <translation>Données exposées</translation>
    </message>
    <message>
        <source>What happened</source>
        <translation>Ce qui s&apos;est passé</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>Que faire</translation>
    </message>
    <message>
        <source>Mark as not reviewed</source>
        <translation>Marquer comme non examinée</translation>
    </message>
    <message>
        <source>Mark as reviewed</source>
        <translation>Marquer comme examinée</translation>
    </message>
    <message>
        <source>Shortened: the whole description is too long to show here.</source>
        <translation>Raccourcie&#xa0;: la description complète est trop longue pour être affichée ici.</translation>
    </message>
</context>
<context>
    <name>PageBreachList</name>
    <message>
        <source>All breaches</source>
        <translation>Toutes les fuites</translation>
    </message>
    <message>
        <source>All breaches with %1</source>
        <translation>Toutes les fuites concernant %1</translation>
    </message>
    <message>
        <source>Mark all as reviewed</source>
        <translation>Tout marquer comme examiné</translation>
    </message>
</context>
<context>
    <name>PageController</name>
    <message>
        <source>&amp;Status: Disconnected</source>
        <translation>&amp;Statut&#xa0;: déconnecté</translation>
    </message>
    <message>
        <source>&amp;Status: Connected</source>
        <translation>&amp;Statut&#xa0;: connecté</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Déconnecter</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Connecter</translation>
    </message>
    <message>
        <source>&amp;Show Marlune</source>
        <translation>Afficher &amp;Marlune</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>Check for &amp;Updates...</source>
        <translation>Rechercher des mises à &amp;jour...</translation>
    </message>
    <message>
        <source>&amp;Quit Marlune</source>
        <translation>&amp;Quitter Marlune</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Récents</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoris</translation>
    </message>
</context>
<context>
    <name>PageDataBreach</name>
    <message>
        <source>checking</source>
        <translation>vérification</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>The result shows here in a few seconds to a few minutes.</source>
        <translation>Le résultat s&apos;affichera ici dans quelques secondes ou quelques minutes.</translation>
    </message>
    <message>
        <source>not checked yet</source>
        <translation>en attente</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Pas encore vérifié</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>no checks</source>
        <translation>pas de suivi</translation>
    </message>
    <message>
        <source>Automatic checks are off. Switch them on to have your e-mail address checked every day.</source>
        <translation>Les vérifications automatiques sont désactivées. Activez-les pour faire vérifier votre adresse e-mail chaque jour.</translation>
    </message>
    <message>
        <source>Automatic checks are off. Switch them on to have %1 checked every day.</source>
        <translation>Les vérifications automatiques sont désactivées. Activez-les pour faire vérifier %1 chaque jour.</translation>
    </message>
    <message>
        <source>breaches</source>
        <translation>fuite</translation>
    </message>
    <message>
        <source>No breaches found</source>
        <translation>Aucune fuite trouvée</translation>
    </message>
    <message>
        <source>check failed</source>
        <translation>échec</translation>
    </message>
    <message>
        <source>Last check failed, retrying</source>
        <translation>Échec de la dernière vérification, nouvel essai</translation>
    </message>
    <message>
        <source>to review</source>
        <translation>à examiner</translation>
    </message>
    <message>
        <source>all reviewed</source>
        <translation>tout examiné</translation>
    </message>
    <message>
        <source>Checking your address</source>
        <translation>Vérification de votre adresse</translation>
    </message>
    <message>
        <source>The same setting applies on the Marlune web site and in every Marlune app.</source>
        <translation>Le même réglage s&apos;applique sur le site web de Marlune et dans toutes les applis Marlune.</translation>
    </message>
    <message>
        <source>Next check possible at %1</source>
        <translation>Prochaine vérification possible à %1</translation>
    </message>
    <message>
        <source>Once an hour</source>
        <translation>Une fois par heure</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 account(s)</source>
        <translation>
            <numerusform>%1 · %2 compte</numerusform>
            <numerusform>%1 · %2 comptes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 account(s)</source>
        <translation>
            <numerusform>%1 compte</numerusform>
            <numerusform>%1 comptes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PageLanguage</name>
    <message>
        <source>System default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>PageLogin</name>
    <message>
        <source>Login</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Username or email</source>
        <translation>Nom d&apos;utilisateur ou e-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Manage account</source>
        <translation>Gérer le compte</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>Échec de l&apos;identification</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PageMain</name>
    <message>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Déconnexion...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
</context>
<context>
    <name>PageMenuMain</name>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Déconnexion...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Free trial</source>
        <translation>Essai gratuit</translation>
    </message>
    <message>
        <source>Monthly plan</source>
        <translation>Abonnement mensuel</translation>
    </message>
    <message>
        <source>6-month plan</source>
        <translation>Abonnement 6 mois</translation>
    </message>
    <message>
        <source>Yearly plan</source>
        <translation>Abonnement annuel</translation>
    </message>
    <message>
        <source>3-year plan</source>
        <translation>Abonnement 3 ans</translation>
    </message>
    <message>
        <source>Paid plan</source>
        <translation>Abonnement payant</translation>
    </message>
    <message>
        <source>Trial ends %1</source>
        <translation>Fin de l&apos;essai le %1</translation>
    </message>
    <message>
        <source>Paid until %1</source>
        <translation>Payé jusqu&apos;au %1</translation>
    </message>
    <message>
        <source>Threat Protection</source>
        <translation>Protection contre les menaces</translation>
    </message>
    <message>
        <source>Blocks phishing and malware sites before they load, and cuts down on trackers.</source>
        <translation>Bloque les sites de phishing et de malwares avant leur chargement, et limite les traqueurs.</translation>
    </message>
    <message>
        <source>Ad Blocker</source>
        <translation>Bloqueur de publicités</translation>
    </message>
    <message>
        <source>Blocks ads in websites and apps through Marlune&apos;s own DNS servers.</source>
        <translation>Bloque les publicités sur les sites et dans les applis grâce aux serveurs DNS de Marlune.</translation>
    </message>
</context>
<context>
    <name>PageServers</name>
    <message>
        <source>Remove from favourites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>No servers match your search.</source>
        <translation>Aucun serveur ne correspond à votre recherche.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>PageStories</name>
    <message>
        <source>Private in one tap</source>
        <translation>Votre vie privée en un clic</translation>
    </message>
    <message>
        <source>Tap Connect. Marlune encrypts everything your device sends, on any Wi-Fi or mobile network.</source>
        <translation>Cliquez sur Connecter. Marlune chiffre tout ce qu&apos;envoie votre appareil, sur n&apos;importe quel réseau Wi-Fi ou mobile.</translation>
    </message>
    <message>
        <source>Works where other VPNs get blocked</source>
        <translation>Fonctionne là où les autres VPN sont bloqués</translation>
    </message>
    <message>
        <source>Stealth mode disguises your VPN traffic, so it gets through on networks that block ordinary VPNs. It&apos;s on by default.</source>
        <translation>Le mode Stealth déguise votre trafic VPN pour qu&apos;il passe sur les réseaux qui bloquent les VPN ordinaires. Il est activé par défaut.</translation>
    </message>
    <message>
        <source>100+ locations</source>
        <translation>Plus de 100 emplacements</translation>
    </message>
    <message>
        <source>Pick a country and browse as if you were there. Keep your home apps and sites working when you travel.</source>
        <translation>Choisissez un pays et naviguez comme si vous y étiez. Gardez l&apos;accès à vos applis et sites habituels en voyage.</translation>
    </message>
    <message>
        <source>Stops threats before they load</source>
        <translation>Arrête les menaces avant leur chargement</translation>
    </message>
    <message>
        <source>Threat Protection blocks known malware and phishing sites before your device opens them.</source>
        <translation>La Protection contre les menaces bloque les sites de malwares et de phishing connus avant que votre appareil ne les ouvre.</translation>
    </message>
    <message>
        <source>Was your email in a data breach?</source>
        <translation>Votre e-mail figure-t-il dans une fuite&#xa0;?</translation>
    </message>
    <message>
        <source>The built-in Data Breach Scanner checks whether your address turned up in a known leak.</source>
        <translation>Le Scanner de fuites de données intégré vérifie si votre adresse apparaît dans une fuite connue.</translation>
    </message>
    <message>
        <source>One account, 10 devices</source>
        <translation>Un compte, 10 appareils</translation>
    </message>
    <message>
        <source>Use the same account on your phone, tablet, computer and TV, all at the same time.</source>
        <translation>Utilisez le même compte sur votre téléphone, tablette, ordinateur et TV, tous en même temps.</translation>
    </message>
    <message>
        <source>Trusted since 2010</source>
        <translation>La confiance depuis 2010</translation>
    </message>
    <message>
        <source>More than 1,000,000 people have used Marlune. Now it&apos;s your turn.</source>
        <translation>Plus de 1&#xa0;000&#xa0;000 personnes ont utilisé Marlune. À vous de jouer.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Select your plan</source>
        <translation>Choisissez votre abonnement</translation>
    </message>
    <message>
        <source>existing user?</source>
        <translation>déjà client&#xa0;?</translation>
    </message>
</context>
<context>
    <name>PageUserIPInfo</name>
    <message>
        <source>IP address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Geolocation</source>
        <translation>Géolocalisation</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Fournisseur</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Your IP Information</source>
        <translation>Vos informations IP</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No error</source>
        <translation>No error</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>This feature is not available yet</source>
        <translation>This feature is not available yet</translation>
    </message>
    <message>
        <source>Background service is not running</source>
        <translation>Le service d&apos;arrière-plan n&apos;est pas en cours d&apos;exécution</translation>
    </message>
    <message>
        <source>This feature is not supported on this system</source>
        <translation>This feature is not supported on this system</translation>
    </message>
    <message>
        <source>Cannot reach the background service</source>
        <translation>Impossible de joindre le service d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>The server check failed</source>
        <translation>The server check failed</translation>
    </message>
    <message>
        <source>The server port is already in use</source>
        <translation>The server port is already in use</translation>
    </message>
    <message>
        <source>The server container is missing</source>
        <translation>The server container is missing</translation>
    </message>
    <message>
        <source>The container engine on the server failed</source>
        <translation>The container engine on the server failed</translation>
    </message>
    <message>
        <source>The server installation was cancelled</source>
        <translation>The server installation was cancelled</translation>
    </message>
    <message>
        <source>The server user has no administrator rights</source>
        <translation>The server user has no administrator rights</translation>
    </message>
    <message>
        <source>The package manager on the server failed</source>
        <translation>The package manager on the server failed</translation>
    </message>
    <message>
        <source>The server has no sudo package</source>
        <translation>The server has no sudo package</translation>
    </message>
    <message>
        <source>The server user&apos;s home folder is not accessible</source>
        <translation>The server user&apos;s home folder is not accessible</translation>
    </message>
    <message>
        <source>The server user may not use sudo</source>
        <translation>The server user may not use sudo</translation>
    </message>
    <message>
        <source>The server user needs a password for sudo</source>
        <translation>The server user needs a password for sudo</translation>
    </message>
    <message>
        <source>The container engine on the server does not support cgroups v2</source>
        <translation>The container engine on the server does not support cgroups v2</translation>
    </message>
    <message>
        <source>The server has no cgroup mount point</source>
        <translation>The server has no cgroup mount point</translation>
    </message>
    <message>
        <source>The container registry limited the server&apos;s downloads</source>
        <translation>The container registry limited the server&apos;s downloads</translation>
    </message>
    <message>
        <source>The server refused the remote shell request</source>
        <translation>The server refused the remote shell request</translation>
    </message>
    <message>
        <source>The remote shell session was interrupted</source>
        <translation>The remote shell session was interrupted</translation>
    </message>
    <message>
        <source>The remote shell failed</source>
        <translation>The remote shell failed</translation>
    </message>
    <message>
        <source>The private key could not be used</source>
        <translation>The private key could not be used</translation>
    </message>
    <message>
        <source>The private key has an unknown format</source>
        <translation>The private key has an unknown format</translation>
    </message>
    <message>
        <source>Timeout connecting to server</source>
        <translation>Timeout connecting to server</translation>
    </message>
    <message>
        <source>Copying a file to the server failed</source>
        <translation>Copying a file to the server failed</translation>
    </message>
    <message>
        <source>The tunnel configuration is missing</source>
        <translation>The tunnel configuration is missing</translation>
    </message>
    <message>
        <source>The tunnel management link failed</source>
        <translation>The tunnel management link failed</translation>
    </message>
    <message>
        <source>The tunnel program is missing</source>
        <translation>The tunnel program is missing</translation>
    </message>
    <message>
        <source>The proxy program is missing</source>
        <translation>The proxy program is missing</translation>
    </message>
    <message>
        <source>The cloaking program is missing</source>
        <translation>The cloaking program is missing</translation>
    </message>
    <message>
        <source>The helper service reported an error</source>
        <translation>The helper service reported an error</translation>
    </message>
    <message>
        <source>Can&apos;t connect: another VPN connection is active</source>
        <translation>Can&apos;t connect: another VPN connection is active</translation>
    </message>
    <message>
        <source>The network adapter of the tunnel could not be set up</source>
        <translation>The network adapter of the tunnel could not be set up</translation>
    </message>
    <message>
        <source>No tunnel address is available</source>
        <translation>No tunnel address is available</translation>
    </message>
    <message>
        <source>No answer from the server</source>
        <translation>No answer from the server</translation>
    </message>
    <message>
        <source>The tunnel could not be started</source>
        <translation>The tunnel could not be started</translation>
    </message>
    <message>
        <source>The tunnel stopped unexpectedly</source>
        <translation>The tunnel stopped unexpectedly</translation>
    </message>
    <message>
        <source>A cryptographic operation failed</source>
        <translation>A cryptographic operation failed</translation>
    </message>
    <message>
        <source>The imported configuration is not valid</source>
        <translation>The imported configuration is not valid</translation>
    </message>
    <message>
        <source>The imported configuration could not be opened</source>
        <translation>The imported configuration could not be opened</translation>
    </message>
    <message>
        <source>The server has no installed services</source>
        <translation>The server has no installed services</translation>
    </message>
    <message>
        <source>The mobile system reported an error</source>
        <translation>The mobile system reported an error</translation>
    </message>
    <message>
        <source>The configuration could not be downloaded</source>
        <translation>The configuration could not be downloaded</translation>
    </message>
    <message>
        <source>This configuration is already added</source>
        <translation>This configuration is already added</translation>
    </message>
    <message>
        <source>In the response from the server, an empty config was received</source>
        <translation>In the response from the server, an empty config was received</translation>
    </message>
    <message>
        <source>Server response timeout on api request</source>
        <translation>Server response timeout on api request</translation>
    </message>
    <message>
        <source>The secure connection to the server failed</source>
        <translation>The secure connection to the server failed</translation>
    </message>
    <message>
        <source>The server&apos;s public key is missing</source>
        <translation>The server&apos;s public key is missing</translation>
    </message>
    <message>
        <source>The configuration could not be decrypted</source>
        <translation>The configuration could not be decrypted</translation>
    </message>
    <message>
        <source>The server offers no services</source>
        <translation>The server offers no services</translation>
    </message>
    <message>
        <source>The limit of configurations is reached</source>
        <translation>The limit of configurations is reached</translation>
    </message>
    <message>
        <source>The server could not find what was asked for</source>
        <translation>The server could not find what was asked for</translation>
    </message>
    <message>
        <source>The account could not be migrated</source>
        <translation>The account could not be migrated</translation>
    </message>
    <message>
        <source>The update request failed</source>
        <translation>The update request failed</translation>
    </message>
    <message>
        <source>The file could not be opened</source>
        <translation>The file could not be opened</translation>
    </message>
    <message>
        <source>The file could not be read</source>
        <translation>The file could not be read</translation>
    </message>
    <message>
        <source>QFile error: The file could not be accessed</source>
        <translation>QFile error: The file could not be accessed</translation>
    </message>
    <message>
        <source>An unspecified file error occurred</source>
        <translation>An unspecified file error occurred</translation>
    </message>
    <message>
        <source>A fatal file error occurred</source>
        <translation>A fatal file error occurred</translation>
    </message>
    <message>
        <source>The file operation was aborted</source>
        <translation>The file operation was aborted</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Internal error</translation>
    </message>
    <message>
        <source>ErrorCode: %1. </source>
        <translation>ErrorCode: %1. </translation>
    </message>
</context>
<context>
    <name>RoundChip</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>StoryConnectScene</name>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
</context>
<context>
    <name>StoryStealthScene</name>
    <message>
        <source>VPN block</source>
        <translation>Blocage VPN</translation>
    </message>
    <message>
        <source>VPN</source>
        <translation>VPN</translation>
    </message>
    <message>
        <source>Stealth</source>
        <translation>Stealth</translation>
    </message>
</context>
<context>
    <name>TrafficMonitor</name>
    <message numerus="yes">
        <source>%Ln byte(s)/s</source>
        <translation>
            <numerusform>%Ln octet/s</numerusform>
            <numerusform>%Ln octets/s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln byte(s)</source>
        <translation>
            <numerusform>%Ln octet</numerusform>
            <numerusform>%Ln octets</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpdateDialogs</name>
    <message>
        <source>Software Update</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>A new version of %1 is available!</source>
        <translation>Une nouvelle version de %1 est disponible&#xa0;!</translation>
    </message>
    <message>
        <source>%1 %2 is now available; you have %3. Would you like to download it now?</source>
        <translation>%1 %2 est disponible&#xa0;; vous avez la version %3. Voulez-vous la télécharger maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Installer la mise à jour</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Me le rappeler plus tard</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Ignorer cette version</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Vous êtes à jour&#xa0;!</translation>
    </message>
    <message>
        <source>%1 %2 is currently the newest version available.</source>
        <translation>%1 %2 est actuellement la version la plus récente.</translation>
    </message>
    <message>
        <source>Update Error!</source>
        <translation>Erreur de mise à jour&#xa0;!</translation>
    </message>
    <message>
        <source>An error occurred in retrieving update information. Please try again later.</source>
        <translation>Une erreur s&apos;est produite lors de la récupération des informations de mise à jour. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>The update could not be verified</source>
        <translation>La mise à jour n&apos;a pas pu être vérifiée</translation>
    </message>
    <message>
        <source>%1 %2 could not be downloaded. Please try again later.</source>
        <translation>Impossible de télécharger %1 %2. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>%1 %2 was downloaded, but it is not the file its publisher signed, so it was not installed. Nothing on this computer was changed.</source>
        <translation>%1 %2 a été téléchargé, mais ce n&apos;est pas le fichier signé par son éditeur&#xa0;: il n&apos;a donc pas été installé. Rien n&apos;a été modifié sur cet ordinateur.</translation>
    </message>
    <message>
        <source>The update is ready to install</source>
        <translation>La mise à jour est prête à être installée</translation>
    </message>
    <message>
        <source>%1 %2 was verified and saved as %3. Install it with your package manager; %1 quits when you close this message.</source>
        <translation>%1 %2 a été vérifié et enregistré sous %3. Installez-le avec votre gestionnaire de paquets&#xa0;; %1 se fermera lorsque vous fermerez ce message.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Downloading %1 %2…</source>
        <translation>Téléchargement de %1 %2…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1 %2 was downloaded, but it is not the size the update feed announced, so it was not installed. Nothing on this computer was changed.</source>
        <translation>%1 %2 a été téléchargé, mais sa taille n&apos;est pas celle qu&apos;annonçait le flux des mises à jour : il n&apos;a donc pas été installé. Rien n&apos;a été modifié sur cet ordinateur.</translation>
    </message>
    <message>
        <source>%1 %2 was not downloaded: the update feed does not describe it well enough for it to be checked. Nothing on this computer was changed.</source>
        <translation>%1 %2 n&apos;a pas été téléchargé : le flux des mises à jour ne le décrit pas assez précisément pour qu&apos;il puisse être vérifié. Rien n&apos;a été modifié sur cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>VpnProtocol</name>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Préparation</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Déconnexion...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Reconnexion...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
</TS>
