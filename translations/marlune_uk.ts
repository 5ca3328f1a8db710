<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>ApiClient</name>
    <message>
        <source>Sign in with your VPN username and VPN password, or with your client area email and password, not a mix of the two. If your subscription has ended, renew it in the client area.</source>
        <translation>Увійдіть з іменем користувача та паролем VPN або з електронною поштою та паролем від особистого кабінету, не змішуючи їх. Якщо ваша підписка закінчилася, поновіть її в особистому кабінеті.</translation>
    </message>
    <message>
        <source>Marlune could not reach the server. Check your internet connection and try again.</source>
        <translation>Marlune не вдалося зв’язатися із сервером. Перевірте підключення до інтернету й спробуйте ще раз.</translation>
    </message>
</context>
<context>
    <name>BreachChipFlow</name>
    <message numerus="yes">
        <source>+%n more</source>
        <translation>
            <numerusform>ще&#xa0;%n</numerusform>
            <numerusform>ще&#xa0;%n</numerusform>
            <numerusform>ще&#xa0;%n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BreachChrome</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>BreachCleanCard</name>
    <message>
        <source>Good news: your address is not in any known data breach. We keep checking.</source>
        <translation>Добра новина: вашої адреси немає в жодному відомому витоку даних. Ми продовжуємо перевіряти.</translation>
    </message>
</context>
<context>
    <name>BreachDataClass</name>
    <message>
        <source>AI prompts</source>
        <translation>Запити до ШІ</translation>
    </message>
    <message>
        <source>Academic records</source>
        <translation>Дані про навчання</translation>
    </message>
    <message>
        <source>Account balances</source>
        <translation>Залишки на рахунках</translation>
    </message>
    <message>
        <source>Address book contacts</source>
        <translation>Контакти з адресної книги</translation>
    </message>
    <message>
        <source>Age groups</source>
        <translation>Вікові групи</translation>
    </message>
    <message>
        <source>Ages</source>
        <translation>Вік</translation>
    </message>
    <message>
        <source>Appointments</source>
        <translation>Записи на прийом</translation>
    </message>
    <message>
        <source>Apps installed on devices</source>
        <translation>Застосунки, встановлені на пристроях</translation>
    </message>
    <message>
        <source>Astrological signs</source>
        <translation>Знаки зодіаку</translation>
    </message>
    <message>
        <source>Audio recordings</source>
        <translation>Аудіозаписи</translation>
    </message>
    <message>
        <source>Auth tokens</source>
        <translation>Токени автентифікації</translation>
    </message>
    <message>
        <source>Avatars</source>
        <translation>Аватари</translation>
    </message>
    <message>
        <source>Bank account numbers</source>
        <translation>Номери банківських рахунків</translation>
    </message>
    <message>
        <source>Beauty ratings</source>
        <translation>Оцінки зовнішності</translation>
    </message>
    <message>
        <source>Biometric data</source>
        <translation>Біометричні дані</translation>
    </message>
    <message>
        <source>Bios</source>
        <translation>Біографії в профілях</translation>
    </message>
    <message>
        <source>Booking details</source>
        <translation>Дані бронювань</translation>
    </message>
    <message>
        <source>Browser user agent details</source>
        <translation>Дані браузера (user agent)</translation>
    </message>
    <message>
        <source>Browsing histories</source>
        <translation>Історія переглядів</translation>
    </message>
    <message>
        <source>Buying preferences</source>
        <translation>Купівельні вподобання</translation>
    </message>
    <message>
        <source>Car ownership statuses</source>
        <translation>Наявність автомобіля</translation>
    </message>
    <message>
        <source>Career levels</source>
        <translation>Кар’єрні рівні</translation>
    </message>
    <message>
        <source>Cellular network names</source>
        <translation>Назви мобільних мереж</translation>
    </message>
    <message>
        <source>Charitable donations</source>
        <translation>Благодійні внески</translation>
    </message>
    <message>
        <source>Chat logs</source>
        <translation>Журнали чатів</translation>
    </message>
    <message>
        <source>Citizenship statuses</source>
        <translation>Громадянство</translation>
    </message>
    <message>
        <source>Clothing sizes</source>
        <translation>Розміри одягу</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Коментарі</translation>
    </message>
    <message>
        <source>Company names</source>
        <translation>Назви компаній</translation>
    </message>
    <message>
        <source>Credit card CVV</source>
        <translation>CVV-коди кредитних карток</translation>
    </message>
    <message>
        <source>Credit cards</source>
        <translation>Кредитні картки</translation>
    </message>
    <message>
        <source>Credit scores</source>
        <translation>Кредитні рейтинги</translation>
    </message>
    <message>
        <source>Credit status information</source>
        <translation>Відомості про кредитоспроможність</translation>
    </message>
    <message>
        <source>Cryptocurrency wallet addresses</source>
        <translation>Адреси криптогаманців</translation>
    </message>
    <message>
        <source>Customer feedback</source>
        <translation>Відгуки клієнтів</translation>
    </message>
    <message>
        <source>Customer interactions</source>
        <translation>Взаємодія з клієнтами</translation>
    </message>
    <message>
        <source>Customer service records</source>
        <translation>Записи служби підтримки клієнтів</translation>
    </message>
    <message>
        <source>Dates of birth</source>
        <translation>Дати народження</translation>
    </message>
    <message>
        <source>Deceased date</source>
        <translation>Дата смерті</translation>
    </message>
    <message>
        <source>Deceased statuses</source>
        <translation>Відомості про смерть</translation>
    </message>
    <message>
        <source>Delivery instructions</source>
        <translation>Інструкції з доставки</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Відомості про пристрій</translation>
    </message>
    <message>
        <source>Device serial numbers</source>
        <translation>Серійні номери пристроїв</translation>
    </message>
    <message>
        <source>Device usage tracking data</source>
        <translation>Дані про використання пристроїв</translation>
    </message>
    <message>
        <source>Disabilities</source>
        <translation>Інвалідність</translation>
    </message>
    <message>
        <source>Display names</source>
        <translation>Відображувані імена</translation>
    </message>
    <message>
        <source>Drinking habits</source>
        <translation>Вживання алкоголю</translation>
    </message>
    <message>
        <source>Driver&apos;s licenses</source>
        <translation>Водійські посвідчення</translation>
    </message>
    <message>
        <source>Drug habits</source>
        <translation>Вживання наркотиків</translation>
    </message>
    <message>
        <source>Earnings</source>
        <translation>Заробітки</translation>
    </message>
    <message>
        <source>Eating habits</source>
        <translation>Харчові звички</translation>
    </message>
    <message>
        <source>Education levels</source>
        <translation>Рівень освіти</translation>
    </message>
    <message>
        <source>Email addresses</source>
        <translation>Адреси електронної пошти</translation>
    </message>
    <message>
        <source>Email messages</source>
        <translation>Електронні листи</translation>
    </message>
    <message>
        <source>Employers</source>
        <translation>Роботодавці</translation>
    </message>
    <message>
        <source>Employment statuses</source>
        <translation>Статус зайнятості</translation>
    </message>
    <message>
        <source>Encrypted keys</source>
        <translation>Зашифровані ключі</translation>
    </message>
    <message>
        <source>Ethnicities</source>
        <translation>Етнічне походження</translation>
    </message>
    <message>
        <source>Family members&apos; names</source>
        <translation>Імена членів родини</translation>
    </message>
    <message>
        <source>Family plans</source>
        <translation>Сімейні плани</translation>
    </message>
    <message>
        <source>Family structure</source>
        <translation>Склад родини</translation>
    </message>
    <message>
        <source>Financial investments</source>
        <translation>Фінансові інвестиції</translation>
    </message>
    <message>
        <source>Financial transactions</source>
        <translation>Фінансові операції</translation>
    </message>
    <message>
        <source>Fitness levels</source>
        <translation>Фізична форма</translation>
    </message>
    <message>
        <source>Flights taken</source>
        <translation>Здійснені перельоти</translation>
    </message>
    <message>
        <source>Forum posts</source>
        <translation>Дописи на форумах</translation>
    </message>
    <message>
        <source>Genders</source>
        <translation>Стать</translation>
    </message>
    <message>
        <source>Geographic locations</source>
        <translation>Географічне розташування</translation>
    </message>
    <message>
        <source>Government issued IDs</source>
        <translation>Документи, що посвідчують особу</translation>
    </message>
    <message>
        <source>HIV statuses</source>
        <translation>ВІЛ-статус</translation>
    </message>
    <message>
        <source>Health insurance information</source>
        <translation>Дані медичного страхування</translation>
    </message>
    <message>
        <source>Historical passwords</source>
        <translation>Старі паролі</translation>
    </message>
    <message>
        <source>Home ownership statuses</source>
        <translation>Наявність власного житла</translation>
    </message>
    <message>
        <source>Homepage URLs</source>
        <translation>Адреси домашніх сторінок</translation>
    </message>
    <message>
        <source>IMEI numbers</source>
        <translation>Номери IMEI</translation>
    </message>
    <message>
        <source>IMSI numbers</source>
        <translation>Номери IMSI</translation>
    </message>
    <message>
        <source>IP addresses</source>
        <translation>IP-адреси</translation>
    </message>
    <message>
        <source>IQ levels</source>
        <translation>Рівень IQ</translation>
    </message>
    <message>
        <source>Income levels</source>
        <translation>Рівень доходів</translation>
    </message>
    <message>
        <source>Instant messenger identities</source>
        <translation>Облікові записи в месенджерах</translation>
    </message>
    <message>
        <source>Job applications</source>
        <translation>Заявки на роботу</translation>
    </message>
    <message>
        <source>Job titles</source>
        <translation>Посади</translation>
    </message>
    <message>
        <source>Language preferences</source>
        <translation>Мовні налаштування</translation>
    </message>
    <message>
        <source>Latitude and longitude pairs</source>
        <translation>Географічні координати</translation>
    </message>
    <message>
        <source>Licence plates</source>
        <translation>Номерні знаки</translation>
    </message>
    <message>
        <source>Living costs</source>
        <translation>Витрати на життя</translation>
    </message>
    <message>
        <source>Loan information</source>
        <translation>Відомості про позики</translation>
    </message>
    <message>
        <source>Login histories</source>
        <translation>Історія входів</translation>
    </message>
    <message>
        <source>Loyalty program details</source>
        <translation>Дані програм лояльності</translation>
    </message>
    <message>
        <source>MAC addresses</source>
        <translation>MAC-адреси</translation>
    </message>
    <message>
        <source>Marital statuses</source>
        <translation>Сімейний стан</translation>
    </message>
    <message>
        <source>Military service</source>
        <translation>Військова служба</translation>
    </message>
    <message>
        <source>Mnemonic phrases</source>
        <translation>Мнемонічні фрази</translation>
    </message>
    <message>
        <source>Mothers maiden names</source>
        <translation>Дівочі прізвища матерів</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Імена</translation>
    </message>
    <message>
        <source>Nationalities</source>
        <translation>Національність</translation>
    </message>
    <message>
        <source>Net worths</source>
        <translation>Статки</translation>
    </message>
    <message>
        <source>Nicknames</source>
        <translation>Псевдоніми</translation>
    </message>
    <message>
        <source>Occupations</source>
        <translation>Професії</translation>
    </message>
    <message>
        <source>PINs</source>
        <translation>PIN-коди</translation>
    </message>
    <message>
        <source>Parenting plans</source>
        <translation>Плани щодо дітей</translation>
    </message>
    <message>
        <source>Partial credit card data</source>
        <translation>Часткові дані кредитних карток</translation>
    </message>
    <message>
        <source>Partial dates of birth</source>
        <translation>Часткові дати народження</translation>
    </message>
    <message>
        <source>Partial government issued IDs</source>
        <translation>Часткові дані документів, що посвідчують особу</translation>
    </message>
    <message>
        <source>Partial phone numbers</source>
        <translation>Часткові номери телефонів</translation>
    </message>
    <message>
        <source>Passport numbers</source>
        <translation>Номери паспортів</translation>
    </message>
    <message>
        <source>Password hints</source>
        <translation>Підказки до паролів</translation>
    </message>
    <message>
        <source>Password strengths</source>
        <translation>Надійність паролів</translation>
    </message>
    <message>
        <source>Passwords</source>
        <translation>Паролі</translation>
    </message>
    <message>
        <source>Payment histories</source>
        <translation>Історія платежів</translation>
    </message>
    <message>
        <source>Payment methods</source>
        <translation>Способи оплати</translation>
    </message>
    <message>
        <source>Personal descriptions</source>
        <translation>Особисті описи</translation>
    </message>
    <message>
        <source>Personal health data</source>
        <translation>Особисті дані про здоров’я</translation>
    </message>
    <message>
        <source>Personal interests</source>
        <translation>Особисті інтереси</translation>
    </message>
    <message>
        <source>Phone numbers</source>
        <translation>Номери телефонів</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Фотографії</translation>
    </message>
    <message>
        <source>Physical addresses</source>
        <translation>Поштові адреси</translation>
    </message>
    <message>
        <source>Physical attributes</source>
        <translation>Фізичні характеристики</translation>
    </message>
    <message>
        <source>Places of birth</source>
        <translation>Місця народження</translation>
    </message>
    <message>
        <source>Political donations</source>
        <translation>Політичні пожертви</translation>
    </message>
    <message>
        <source>Political views</source>
        <translation>Політичні погляди</translation>
    </message>
    <message>
        <source>Private messages</source>
        <translation>Особисті повідомлення</translation>
    </message>
    <message>
        <source>Professional skills</source>
        <translation>Професійні навички</translation>
    </message>
    <message>
        <source>Profile photos</source>
        <translation>Фото профілю</translation>
    </message>
    <message>
        <source>Profile statistics</source>
        <translation>Статистика профілю</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>Покупки</translation>
    </message>
    <message>
        <source>Purchasing habits</source>
        <translation>Купівельні звички</translation>
    </message>
    <message>
        <source>Races</source>
        <translation>Раса</translation>
    </message>
    <message>
        <source>Recovery email addresses</source>
        <translation>Резервні адреси електронної пошти</translation>
    </message>
    <message>
        <source>Relationship statuses</source>
        <translation>Статус стосунків</translation>
    </message>
    <message>
        <source>Religions</source>
        <translation>Віросповідання</translation>
    </message>
    <message>
        <source>Reward program balances</source>
        <translation>Баланси бонусних програм</translation>
    </message>
    <message>
        <source>SMS messages</source>
        <translation>SMS-повідомлення</translation>
    </message>
    <message>
        <source>Salutations</source>
        <translation>Звертання</translation>
    </message>
    <message>
        <source>School grades (class levels)</source>
        <translation>Шкільні класи</translation>
    </message>
    <message>
        <source>Security questions and answers</source>
        <translation>Контрольні запитання та відповіді</translation>
    </message>
    <message>
        <source>Sexual fetishes</source>
        <translation>Сексуальні фетиші</translation>
    </message>
    <message>
        <source>Sexual orientations</source>
        <translation>Сексуальна орієнтація</translation>
    </message>
    <message>
        <source>Shipment tracking numbers</source>
        <translation>Номери відстеження відправлень</translation>
    </message>
    <message>
        <source>Smoking habits</source>
        <translation>Куріння</translation>
    </message>
    <message>
        <source>Social connections</source>
        <translation>Соціальні зв’язки</translation>
    </message>
    <message>
        <source>Social media profiles</source>
        <translation>Профілі в соцмережах</translation>
    </message>
    <message>
        <source>Social security numbers</source>
        <translation>Номери соціального страхування</translation>
    </message>
    <message>
        <source>Socioeconomic levels</source>
        <translation>Соціально-економічний статус</translation>
    </message>
    <message>
        <source>Spoken languages</source>
        <translation>Володіння мовами</translation>
    </message>
    <message>
        <source>Spouses names</source>
        <translation>Імена подружжя</translation>
    </message>
    <message>
        <source>Support tickets</source>
        <translation>Звернення до підтримки</translation>
    </message>
    <message>
        <source>Survey results</source>
        <translation>Результати опитувань</translation>
    </message>
    <message>
        <source>Tattoo status</source>
        <translation>Татуювання</translation>
    </message>
    <message>
        <source>Taxation records</source>
        <translation>Податкові записи</translation>
    </message>
    <message>
        <source>Telecommunications carrier</source>
        <translation>Оператор зв’язку</translation>
    </message>
    <message>
        <source>Time zones</source>
        <translation>Часові пояси</translation>
    </message>
    <message>
        <source>Travel habits</source>
        <translation>Звички в подорожах</translation>
    </message>
    <message>
        <source>Travel plans</source>
        <translation>Плани подорожей</translation>
    </message>
    <message>
        <source>User statuses</source>
        <translation>Статуси користувачів</translation>
    </message>
    <message>
        <source>User website URLs</source>
        <translation>Адреси вебсайтів користувачів</translation>
    </message>
    <message>
        <source>Usernames</source>
        <translation>Імена користувачів</translation>
    </message>
    <message>
        <source>Utility bills</source>
        <translation>Рахунки за комунальні послуги</translation>
    </message>
    <message>
        <source>VIP statuses</source>
        <translation>VIP-статус</translation>
    </message>
    <message>
        <source>Vehicle details</source>
        <translation>Дані транспортних засобів</translation>
    </message>
    <message>
        <source>Vehicle identification numbers (VINs)</source>
        <translation>Ідентифікаційні номери транспортних засобів (VIN)</translation>
    </message>
    <message>
        <source>Vehicle registration plates</source>
        <translation>Реєстраційні номери транспортних засобів</translation>
    </message>
    <message>
        <source>Warranty claims</source>
        <translation>Гарантійні звернення</translation>
    </message>
    <message>
        <source>Website activity</source>
        <translation>Активність на вебсайті</translation>
    </message>
    <message>
        <source>Work habits</source>
        <translation>Робочі звички</translation>
    </message>
    <message>
        <source>Years of professional experience</source>
        <translation>Стаж роботи</translation>
    </message>
</context>
<context>
    <name>BreachErrorCard</name>
    <message>
        <source>No internet connection. The scanner shows once the device is online.</source>
        <translation>Немає підключення до інтернету. Сканер з’явиться, щойно пристрій буде онлайн.</translation>
    </message>
    <message>
        <source>The scanner did not answer. Try again in a moment.</source>
        <translation>Сканер не відповів. Спробуйте ще раз за мить.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Спробувати ще раз</translation>
    </message>
</context>
<context>
    <name>BreachFootnote</name>
    <message>
        <source>Breach data: Have I Been Pwned. These are leaks at other companies, not at Marlune.</source>
        <translation>Дані про витоки: Have I Been Pwned. Це витоки в інших компаніях, а не в Marlune.</translation>
    </message>
</context>
<context>
    <name>BreachHero</name>
    <message>
        <source>Switch on</source>
        <translation>Увімкнути</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Перевірити зараз</translation>
    </message>
</context>
<context>
    <name>BreachIneligibleCard</name>
    <message>
        <source>Data Breach Scanner</source>
        <translation>Сканер витоків даних</translation>
    </message>
    <message>
        <source>While your Marlune service is active, the scanner watches your e-mail address for known data breaches.</source>
        <translation>Поки ваша послуга Marlune активна, сканер стежить, чи не з’явилася ваша адреса електронної пошти у відомих витоках даних.</translation>
    </message>
</context>
<context>
    <name>BreachLinksCard</name>
    <message>
        <source>All breaches</source>
        <translation>Усі витоки</translation>
    </message>
    <message>
        <source>What was exposed</source>
        <translation>Які дані витекли</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>Що робити</translation>
    </message>
</context>
<context>
    <name>BreachNextCard</name>
    <message>
        <source>Next to review · 1 of %1</source>
        <translation>Наступний до перегляду · 1 з %1</translation>
    </message>
    <message>
        <source>Mark as reviewed</source>
        <translation>Позначити як переглянутий</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Докладніше</translation>
    </message>
</context>
<context>
    <name>BreachPageFrame</name>
    <message>
        <source>Data Breach Scanner</source>
        <translation>Сканер витоків даних</translation>
    </message>
</context>
<context>
    <name>BreachSettingsCard</name>
    <message>
        <source>Automatic checks</source>
        <translation>Автоматичні перевірки</translation>
    </message>
    <message>
        <source>Checks run every day; the setting is the same on the Marlune web site and in every Marlune app.</source>
        <translation>Перевірки виконуються щодня; налаштування однакове на вебсайті Marlune і в усіх застосунках Marlune.</translation>
    </message>
    <message>
        <source>E-mail alerts</source>
        <translation>Сповіщення електронною поштою</translation>
    </message>
    <message>
        <source>An e-mail when your address shows up in a new breach.</source>
        <translation>Лист, коли ваша адреса з’явиться в новому витоку.</translation>
    </message>
</context>
<context>
    <name>BreachTexts</name>
    <message>
        <source>Change your %1 password, and the password of every other account where you used it.</source>
        <translation>Змініть пароль у %1, а також в усіх інших облікових записах, де ви його використовували.</translation>
    </message>
    <message>
        <source>Be careful with e-mails that look like they come from %1: breached addresses get more phishing.</source>
        <translation>Будьте обережні з листами, які нібито надходять від %1: на адреси з витоків приходить більше фішингу.</translation>
    </message>
    <message>
        <source>Check your bank statements. If card details were exposed, ask your bank for a new card.</source>
        <translation>Перевірте банківські виписки. Якщо дані картки потрапили у відкритий доступ, попросіть банк випустити нову картку.</translation>
    </message>
    <message>
        <source>Expect scam calls and texts. Never read a code you got by text to a caller.</source>
        <translation>Очікуйте шахрайських дзвінків і повідомлень. Ніколи не називайте співрозмовнику код, отриманий в SMS.</translation>
    </message>
    <message>
        <source>Comes with an active service</source>
        <translation>Доступно з активною послугою</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Ще не перевірено</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Перевірка…</translation>
    </message>
    <message>
        <source>Last check failed, retrying</source>
        <translation>Остання перевірка не вдалася, повторюємо</translation>
    </message>
    <message>
        <source>No breaches found</source>
        <translation>Витоків не знайдено</translation>
    </message>
    <message numerus="yes">
        <source>Found in %n breach(es)</source>
        <translation>
            <numerusform>Знайдено в %n витоку</numerusform>
            <numerusform>Знайдено в %n витоках</numerusform>
            <numerusform>Знайдено в %n витоках</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n breach(es) not reviewed</source>
        <translation>
            <numerusform>%n непереглянутий витік</numerusform>
            <numerusform>%n непереглянуті витоки</numerusform>
            <numerusform>%n непереглянутих витоків</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n&#xa0;more</source>
        <translation>
            <numerusform>%1 та ще&#xa0;%n</numerusform>
            <numerusform>%1 та ще&#xa0;%n</numerusform>
            <numerusform>%1 та ще&#xa0;%n</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn on two-step verification at %1 if it offers it.</source>
        <translation>Увімкніть двоетапну перевірку на %1, якщо вона там є.</translation>
    </message>
    <message>
        <source>Change the password of each service listed, and anywhere else you used the same password.</source>
        <translation>Змініть пароль у кожному з перелічених сервісів і всюди, де ви використовували той самий пароль.</translation>
    </message>
    <message>
        <source>Be careful with e-mails that look like they come from these services: breached addresses get more phishing.</source>
        <translation>Будьте обережні з листами, які нібито надходять від цих сервісів: на адреси з витоків приходить більше фішингу.</translation>
    </message>
    <message>
        <source>Turn on two-step verification where a service offers it, and use a password manager.</source>
        <translation>Увімкніть двоетапну перевірку всюди, де сервіс її пропонує, і користуйтеся менеджером паролів.</translation>
    </message>
    <message>
        <source>today at %1</source>
        <translation>сьогодні о %1</translation>
    </message>
    <message>
        <source>tomorrow at %1</source>
        <translation>завтра о %1</translation>
    </message>
    <message>
        <source>yesterday at %1</source>
        <translation>вчора о %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 о %2</translation>
    </message>
    <message>
        <source>Last check: %1</source>
        <translation>Остання перевірка: %1</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Наступна: %1</translation>
    </message>
    <message>
        <source>The first check runs by %1. You can also check now.</source>
        <translation>Перша перевірка відбудеться не пізніше ніж %1. Можна також перевірити зараз.</translation>
    </message>
    <message>
        <source>The first check runs within a day. You can also check now.</source>
        <translation>Перша перевірка відбудеться протягом доби. Можна також перевірити зараз.</translation>
    </message>
</context>
<context>
    <name>ConnectionController</name>
    <message>
        <source>The connection took too long and was stopped. Please try again or choose another server.</source>
        <translation>Підключення тривало надто довго й було зупинене. Спробуйте ще раз або виберіть інший сервер.</translation>
    </message>
    <message>
        <source>The server did not answer, so the connection was stopped. Please try another server or change the protocol.</source>
        <translation>Сервер не відповів, тому підключення було зупинене. Спробуйте інший сервер або змініть протокол.</translation>
    </message>
    <message>
        <source>The connection could not be established. Please try again.</source>
        <translation>Не вдалося встановити підключення. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Підключити</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Підготовка</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Підключення</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Підключено</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>Відключення</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>Повторне підключення</translation>
    </message>
</context>
<context>
    <name>MainGlobe</name>
    <message>
        <source>Remove from favourites</source>
        <translation>Вилучити з вибраного</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Додати до вибраного</translation>
    </message>
</context>
<context>
    <name>MenuAccountCard</name>
    <message>
        <source>My account</source>
        <translation>Мій обліковий запис</translation>
    </message>
    <message>
        <source>Your account</source>
        <translation>Ваш обліковий запис</translation>
    </message>
    <message>
        <source>Manage account</source>
        <translation>Керувати обліковим записом</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Вийти з облікового запису</translation>
    </message>
</context>
<context>
    <name>MenuAppCard</name>
    <message>
        <source>App</source>
        <translation>Застосунок</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Запускати під час входу</translation>
    </message>
    <message>
        <source>Open Marlune when you sign in to your computer</source>
        <translation>Відкривати Marlune, коли ви входите в систему на комп’ютері</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Запускати згорнутим</translation>
    </message>
    <message>
        <source>Open in the system tray without showing the window</source>
        <translation>Відкривати в системному треї, не показуючи вікно</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>Темна тема</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>Глобус</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Як у системі</translation>
    </message>
</context>
<context>
    <name>MenuBreachCard</name>
    <message>
        <source>Data Breach Scanner</source>
        <translation>Сканер витоків даних</translation>
    </message>
</context>
<context>
    <name>MenuFavouritesCard</name>
    <message>
        <source>Favourites</source>
        <translation>Вибране</translation>
    </message>
</context>
<context>
    <name>MenuFooter</name>
    <message>
        <source>Check for Updates…</source>
        <translation>Перевірити оновлення…</translation>
    </message>
    <message>
        <source>Quit Marlune</source>
        <translation>Вийти з Marlune</translation>
    </message>
</context>
<context>
    <name>MenuHelpCard</name>
    <message>
        <source>Chat with us</source>
        <translation>Чат із нами</translation>
    </message>
    <message>
        <source>Get support</source>
        <translation>Отримати підтримку</translation>
    </message>
</context>
<context>
    <name>MenuIpInfoCard</name>
    <message>
        <source>Your IP Information</source>
        <translation>Дані про ваш IP</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-адреса</translation>
    </message>
    <message>
        <source>Geolocation</source>
        <translation>Геолокація</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Провайдер</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
</context>
<context>
    <name>MenuPlatformsCard</name>
    <message>
        <source>Marlune on your other devices</source>
        <translation>Marlune на інших ваших пристроях</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Менше</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Більше</translation>
    </message>
</context>
<context>
    <name>MenuSubscriptionCard</name>
    <message>
        <source>Subscription</source>
        <translation>Підписка</translation>
    </message>
</context>
<context>
    <name>MenuTrafficCard</name>
    <message>
        <source>Traffic</source>
        <translation>Трафік</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Завантаження</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Вивантаження</translation>
    </message>
    <message>
        <source>%1 this session</source>
        <translation>%1 за цей сеанс</translation>
    </message>
</context>
<context>
    <name>MenuVpnSettingsCard</name>
    <message>
        <source>VPN settings</source>
        <translation>Налаштування VPN</translation>
    </message>
    <message>
        <source>Hides that the traffic is a VPN. Recommended.</source>
        <translation>Приховує, що трафік іде через VPN. Рекомендовано.</translation>
    </message>
    <message>
        <source>Plain WireGuard, the least overhead.</source>
        <translation>Звичайний WireGuard, найменші накладні витрати.</translation>
    </message>
    <message>
        <source>Cryptographic ID</source>
        <translation>Криптографічний ID</translation>
    </message>
    <message>
        <source>Local Connections</source>
        <translation>Локальні підключення</translation>
    </message>
    <message>
        <source>Stream to your TV, print, and reach other devices on your home network while the VPN is on.</source>
        <translation>Транслюйте на телевізор, друкуйте й користуйтеся іншими пристроями домашньої мережі, коли VPN увімкнено.</translation>
    </message>
    <message>
        <source>Disconnect to change these settings.</source>
        <translation>Щоб змінити ці налаштування, відключіть VPN.</translation>
    </message>
    <message>
        <source>Auto Connect</source>
        <translation>Автопідключення</translation>
    </message>
    <message>
        <source>Connect to the selected server when Marlune starts</source>
        <translation>Підключатися до вибраного сервера під час запуску Marlune</translation>
    </message>
</context>
<context>
    <name>PageBreachDetail</name>
    <message>
        <source>Only for your own tracking. It changes nothing else and can be undone.</source>
        <translation>Лише для вашого обліку. Більше нічого не змінює, і це можна скасувати.</translation>
    </message>
    <message>
        <source>Reviewed %1. Only for your own tracking; checks go on as before.</source>
        <translation>Переглянуто %1. Лише для вашого обліку; перевірки тривають як раніше.</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>щойно</translation>
    </message>
    <message>
        <source>Breach date</source>
        <translation>Дата витоку</translation>
    </message>
    <message>
        <source>Accounts in it</source>
        <translation>Облікових записів у витоку</translation>
    </message>
    <message>
        <source>Found for</source>
        <translation>Знайдено для</translation>
    </message>
    <message>
        <source>Found on</source>
        <translation>Дата виявлення</translation>
    </message>
    <message>
        <source>Reviewed</source>
        <translation>Переглянутий</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новий</translation>
    </message>
    <message>
        <source>Sensitive breach</source>
        <translation>Витік чутливих даних</translation>
    </message>
    <message>
        <source>Not verified</source>
        <translation>Не підтверджено</translation>
    </message>
    <message>
        <source>What was exposed</source>
        <translation>Які дані витекли</translation>
    </message>
    <message>
        <source>What happened</source>
        <translation>Що сталося</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>Що робити</translation>
    </message>
    <message>
        <source>Mark as not reviewed</source>
        <translation>Позначити як непереглянутий</translation>
    </message>
    <message>
        <source>Mark as reviewed</source>
        <translation>Позначити як переглянутий</translation>
    </message>
    <message>
        <source>Shortened: the whole description is too long to show here.</source>
        <translation>Скорочено: повний опис задовгий, щоб показати його тут.</translation>
    </message>
</context>
<context>
    <name>PageBreachList</name>
    <message>
        <source>All breaches</source>
        <translation>Усі витоки</translation>
    </message>
    <message>
        <source>All breaches with %1</source>
        <translation>Усі витоки для %1</translation>
    </message>
    <message>
        <source>Mark all as reviewed</source>
        <translation>Позначити всі як переглянуті</translation>
    </message>
</context>
<context>
    <name>PageController</name>
    <message>
        <source>&amp;Status: Disconnected</source>
        <translation>&amp;Стан: Відключено</translation>
    </message>
    <message>
        <source>&amp;Status: Connected</source>
        <translation>&amp;Стан: Підключено</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Відключити</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Підключити</translation>
    </message>
    <message>
        <source>&amp;Show Marlune</source>
        <translation>По&amp;казати Marlune</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Налаштування…</translation>
    </message>
    <message>
        <source>Check for &amp;Updates...</source>
        <translation>Перевірити &amp;оновлення...</translation>
    </message>
    <message>
        <source>&amp;Quit Marlune</source>
        <translation>Ви&amp;йти з Marlune</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Нещодавні</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Вибране</translation>
    </message>
</context>
<context>
    <name>PageDataBreach</name>
    <message>
        <source>checking</source>
        <translation>перевірка</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Перевірка…</translation>
    </message>
    <message>
        <source>The result shows here in a few seconds to a few minutes.</source>
        <translation>Результат з’явиться тут за кілька секунд або хвилин.</translation>
    </message>
    <message>
        <source>not checked yet</source>
        <translation>ще не перевірено</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Ще не перевірено</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>no checks</source>
        <translation>без перевірок</translation>
    </message>
    <message>
        <source>Automatic checks are off. Switch them on to have your e-mail address checked every day.</source>
        <translation>Автоматичні перевірки вимкнено. Увімкніть їх, щоб вашу адресу електронної пошти перевіряли щодня.</translation>
    </message>
    <message>
        <source>Automatic checks are off. Switch them on to have %1 checked every day.</source>
        <translation>Автоматичні перевірки вимкнено. Увімкніть їх, щоб адресу %1 перевіряли щодня.</translation>
    </message>
    <message>
        <source>breaches</source>
        <translation>витоків</translation>
    </message>
    <message>
        <source>No breaches found</source>
        <translation>Витоків не знайдено</translation>
    </message>
    <message>
        <source>check failed</source>
        <translation>збій перевірки</translation>
    </message>
    <message>
        <source>Last check failed, retrying</source>
        <translation>Остання перевірка не вдалася, повторюємо</translation>
    </message>
    <message>
        <source>to review</source>
        <translation>до перегляду</translation>
    </message>
    <message>
        <source>all reviewed</source>
        <translation>усі переглянуто</translation>
    </message>
    <message>
        <source>Checking your address</source>
        <translation>Перевіряємо вашу адресу</translation>
    </message>
    <message>
        <source>The same setting applies on the Marlune web site and in every Marlune app.</source>
        <translation>Це налаштування діє і на вебсайті Marlune, і в усіх застосунках Marlune.</translation>
    </message>
    <message>
        <source>Next check possible at %1</source>
        <translation>Наступна перевірка можлива о %1</translation>
    </message>
    <message>
        <source>Once an hour</source>
        <translation>Раз на годину</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 account(s)</source>
        <translation>
            <numerusform>%1 · %2 обліковий запис</numerusform>
            <numerusform>%1 · %2 облікові записи</numerusform>
            <numerusform>%1 · %2 облікових записів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 account(s)</source>
        <translation>
            <numerusform>%1 обліковий запис</numerusform>
            <numerusform>%1 облікові записи</numerusform>
            <numerusform>%1 облікових записів</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PageLanguage</name>
    <message>
        <source>System default</source>
        <translation>Як у системі</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
</context>
<context>
    <name>PageLogin</name>
    <message>
        <source>Login</source>
        <translation>Увійти</translation>
    </message>
    <message>
        <source>Username or email</source>
        <translation>Ім’я користувача або ел. пошта</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Manage account</source>
        <translation>Керувати обліковим записом</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>Не вдалося увійти</translation>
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
        <translation>Підключення...</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Відключення...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Відключено</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Підключено</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Підключити</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Відключити</translation>
    </message>
</context>
<context>
    <name>PageMenuMain</name>
    <message>
        <source>Connected</source>
        <translation>Підключено</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Підключення...</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Відключення...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Відключено</translation>
    </message>
    <message>
        <source>Free trial</source>
        <translation>Безкоштовний пробний період</translation>
    </message>
    <message>
        <source>Monthly plan</source>
        <translation>Місячний план</translation>
    </message>
    <message>
        <source>6-month plan</source>
        <translation>Піврічний план</translation>
    </message>
    <message>
        <source>Yearly plan</source>
        <translation>Річний план</translation>
    </message>
    <message>
        <source>3-year plan</source>
        <translation>Трирічний план</translation>
    </message>
    <message>
        <source>Paid plan</source>
        <translation>Платний план</translation>
    </message>
    <message>
        <source>Trial ends %1</source>
        <translation>Пробний період закінчується %1</translation>
    </message>
    <message>
        <source>Paid until %1</source>
        <translation>Оплачено до %1</translation>
    </message>
    <message>
        <source>Threat Protection</source>
        <translation>Захист від загроз</translation>
    </message>
    <message>
        <source>Blocks phishing and malware sites before they load, and cuts down on trackers.</source>
        <translation>Блокує фішингові та шкідливі сайти ще до завантаження й зменшує кількість трекерів.</translation>
    </message>
    <message>
        <source>Ad Blocker</source>
        <translation>Блокування реклами</translation>
    </message>
    <message>
        <source>Blocks ads in websites and apps through Marlune&apos;s own DNS servers.</source>
        <translation>Блокує рекламу на сайтах і в застосунках через власні DNS-сервери Marlune.</translation>
    </message>
</context>
<context>
    <name>PageServers</name>
    <message>
        <source>Remove from favourites</source>
        <translation>Вилучити з вибраного</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Додати до вибраного</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>No servers match your search.</source>
        <translation>Жоден сервер не відповідає пошуку.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>PageStories</name>
    <message>
        <source>Private in one tap</source>
        <translation>Приватність одним клацанням</translation>
    </message>
    <message>
        <source>Tap Connect. Marlune encrypts everything your device sends, on any Wi-Fi or mobile network.</source>
        <translation>Натисніть «Підключити». Marlune шифрує все, що надсилає ваш пристрій, у будь-якій мережі Wi-Fi чи мобільній мережі.</translation>
    </message>
    <message>
        <source>Works where other VPNs get blocked</source>
        <translation>Працює там, де інші VPN блокуються</translation>
    </message>
    <message>
        <source>Stealth mode disguises your VPN traffic, so it gets through on networks that block ordinary VPNs. It&apos;s on by default.</source>
        <translation>Режим Stealth маскує ваш VPN-трафік, тож він проходить мережами, що блокують звичайні VPN. Його ввімкнено за замовчуванням.</translation>
    </message>
    <message>
        <source>100+ locations</source>
        <translation>Понад 100 локацій</translation>
    </message>
    <message>
        <source>Pick a country and browse as if you were there. Keep your home apps and sites working when you travel.</source>
        <translation>Виберіть країну й переглядайте сайти так, ніби ви там. У подорожах ваші звичні застосунки й сайти працюватимуть як удома.</translation>
    </message>
    <message>
        <source>Stops threats before they load</source>
        <translation>Зупиняє загрози ще до завантаження</translation>
    </message>
    <message>
        <source>Threat Protection blocks known malware and phishing sites before your device opens them.</source>
        <translation>Захист від загроз блокує відомі шкідливі та фішингові сайти ще до того, як ваш пристрій їх відкриє.</translation>
    </message>
    <message>
        <source>Was your email in a data breach?</source>
        <translation>Чи була ваша пошта у витоку даних?</translation>
    </message>
    <message>
        <source>The built-in Data Breach Scanner checks whether your address turned up in a known leak.</source>
        <translation>Вбудований сканер витоків даних перевіряє, чи не з’являлася ваша адреса у відомому витоку.</translation>
    </message>
    <message>
        <source>One account, 10 devices</source>
        <translation>Один обліковий запис — 10 пристроїв</translation>
    </message>
    <message>
        <source>Use the same account on your phone, tablet, computer and TV, all at the same time.</source>
        <translation>Користуйтеся одним обліковим записом на телефоні, планшеті, комп’ютері й телевізорі одночасно.</translation>
    </message>
    <message>
        <source>Trusted since 2010</source>
        <translation>Нам довіряють з 2010 року</translation>
    </message>
    <message>
        <source>More than 1,000,000 people have used Marlune. Now it&apos;s your turn.</source>
        <translation>Marlune вже скористалися понад 1 000 000 людей. Тепер ваша черга.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 з %2</translation>
    </message>
    <message>
        <source>Select your plan</source>
        <translation>Виберіть план</translation>
    </message>
    <message>
        <source>existing user?</source>
        <translation>Уже маєте обліковий запис?</translation>
    </message>
</context>
<context>
    <name>PageUserIPInfo</name>
    <message>
        <source>IP address</source>
        <translation>IP-адреса</translation>
    </message>
    <message>
        <source>Geolocation</source>
        <translation>Геолокація</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Провайдер</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Your IP Information</source>
        <translation>Дані про ваш IP</translation>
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
        <translation>Невідома помилка</translation>
    </message>
    <message>
        <source>This feature is not available yet</source>
        <translation>This feature is not available yet</translation>
    </message>
    <message>
        <source>Background service is not running</source>
        <translation>Фонова служба не запущена</translation>
    </message>
    <message>
        <source>This feature is not supported on this system</source>
        <translation>This feature is not supported on this system</translation>
    </message>
    <message>
        <source>Cannot reach the background service</source>
        <translation>Не вдається зв’язатися з фоновою службою</translation>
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
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>StoryConnectScene</name>
    <message>
        <source>Disconnected</source>
        <translation>Відключено</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Підключення...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Підключено</translation>
    </message>
</context>
<context>
    <name>StoryStealthScene</name>
    <message>
        <source>VPN block</source>
        <translation>Блокування VPN</translation>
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
            <numerusform>%Ln байт/с</numerusform>
            <numerusform>%Ln байти/с</numerusform>
            <numerusform>%Ln байтів/с</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln byte(s)</source>
        <translation>
            <numerusform>%Ln байт</numerusform>
            <numerusform>%Ln байти</numerusform>
            <numerusform>%Ln байтів</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpdateDialogs</name>
    <message>
        <source>Software Update</source>
        <translation>Оновлення програми</translation>
    </message>
    <message>
        <source>A new version of %1 is available!</source>
        <translation>Доступна нова версія %1!</translation>
    </message>
    <message>
        <source>%1 %2 is now available; you have %3. Would you like to download it now?</source>
        <translation>Доступна версія %1 %2; у вас встановлено %3. Завантажити її зараз?</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Установити оновлення</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Нагадати пізніше</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Пропустити цю версію</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>У вас найновіша версія!</translation>
    </message>
    <message>
        <source>%1 %2 is currently the newest version available.</source>
        <translation>%1 %2 — наразі найновіша доступна версія.</translation>
    </message>
    <message>
        <source>Update Error!</source>
        <translation>Помилка оновлення!</translation>
    </message>
    <message>
        <source>An error occurred in retrieving update information. Please try again later.</source>
        <translation>Під час отримання відомостей про оновлення сталася помилка. Спробуйте пізніше.</translation>
    </message>
    <message>
        <source>The update could not be verified</source>
        <translation>Не вдалося перевірити оновлення</translation>
    </message>
    <message>
        <source>%1 %2 could not be downloaded. Please try again later.</source>
        <translation>Не вдалося завантажити %1 %2. Спробуйте пізніше.</translation>
    </message>
    <message>
        <source>%1 %2 was downloaded, but it is not the file its publisher signed, so it was not installed. Nothing on this computer was changed.</source>
        <translation>%1 %2 завантажено, але це не той файл, який підписав видавець, тому його не встановлено. На цьому комп’ютері нічого не змінено.</translation>
    </message>
    <message>
        <source>The update is ready to install</source>
        <translation>Оновлення готове до встановлення</translation>
    </message>
    <message>
        <source>%1 %2 was verified and saved as %3. Install it with your package manager; %1 quits when you close this message.</source>
        <translation>%1 %2 перевірено й збережено як %3. Встановіть його за допомогою менеджера пакетів; %1 закриється, коли ви закриєте це повідомлення.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Downloading %1 %2…</source>
        <translation>Завантаження %1 %2…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 з %2</translation>
    </message>
    <message>
        <source>%1 %2 was downloaded, but it is not the size the update feed announced, so it was not installed. Nothing on this computer was changed.</source>
        <translation>%1 %2 завантажено, але його розмір не збігається з оголошеним у стрічці оновлень, тому його не встановлено. На цьому комп’ютері нічого не змінено.</translation>
    </message>
    <message>
        <source>%1 %2 was not downloaded: the update feed does not describe it well enough for it to be checked. Nothing on this computer was changed.</source>
        <translation>%1 %2 не завантажено: стрічка оновлень описує його недостатньо, щоб його можна було перевірити. На цьому комп’ютері нічого не змінено.</translation>
    </message>
</context>
<context>
    <name>VpnProtocol</name>
    <message>
        <source>Unknown</source>
        <translation>Невідомо</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Відключено</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Підготовка</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Підключення...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Підключено</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Відключення...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Повторне підключення...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
</context>
</TS>
