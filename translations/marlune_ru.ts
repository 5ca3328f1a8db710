<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>ApiClient</name>
    <message>
        <source>Sign in with your VPN username and VPN password, or with your client area email and password, not a mix of the two. If your subscription has ended, renew it in the client area.</source>
        <translation>Войдите с именем пользователя и паролем VPN или с e-mail и паролем личного кабинета, но не смешивайте их. Если подписка закончилась, продлите её в личном кабинете.</translation>
    </message>
    <message>
        <source>Marlune could not reach the server. Check your internet connection and try again.</source>
        <translation>Marlune не удалось связаться с сервером. Проверьте подключение к интернету и попробуйте снова.</translation>
    </message>
</context>
<context>
    <name>BreachChipFlow</name>
    <message numerus="yes">
        <source>+%n more</source>
        <translation>
            <numerusform>ещё&#xa0;%n</numerusform>
            <numerusform>ещё&#xa0;%n</numerusform>
            <numerusform>ещё&#xa0;%n</numerusform>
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
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>BreachCleanCard</name>
    <message>
        <source>Good news: your address is not in any known data breach. We keep checking.</source>
        <translation>Хорошие новости: вашего адреса нет ни в одной известной утечке. Мы продолжаем проверять.</translation>
    </message>
</context>
<context>
    <name>BreachDataClass</name>
    <message>
        <source>AI prompts</source>
        <translation>Запросы к ИИ</translation>
    </message>
    <message>
        <source>Academic records</source>
        <translation>Академические данные</translation>
    </message>
    <message>
        <source>Account balances</source>
        <translation>Балансы счетов</translation>
    </message>
    <message>
        <source>Address book contacts</source>
        <translation>Контакты из адресной книги</translation>
    </message>
    <message>
        <source>Age groups</source>
        <translation>Возрастные группы</translation>
    </message>
    <message>
        <source>Ages</source>
        <translation>Возраст</translation>
    </message>
    <message>
        <source>Appointments</source>
        <translation>Записи на приём</translation>
    </message>
    <message>
        <source>Apps installed on devices</source>
        <translation>Приложения, установленные на устройствах</translation>
    </message>
    <message>
        <source>Astrological signs</source>
        <translation>Знаки зодиака</translation>
    </message>
    <message>
        <source>Audio recordings</source>
        <translation>Аудиозаписи</translation>
    </message>
    <message>
        <source>Auth tokens</source>
        <translation>Токены авторизации</translation>
    </message>
    <message>
        <source>Avatars</source>
        <translation>Аватары</translation>
    </message>
    <message>
        <source>Bank account numbers</source>
        <translation>Номера банковских счетов</translation>
    </message>
    <message>
        <source>Beauty ratings</source>
        <translation>Оценки внешности</translation>
    </message>
    <message>
        <source>Biometric data</source>
        <translation>Биометрические данные</translation>
    </message>
    <message>
        <source>Bios</source>
        <translation>Биографии</translation>
    </message>
    <message>
        <source>Booking details</source>
        <translation>Данные бронирований</translation>
    </message>
    <message>
        <source>Browser user agent details</source>
        <translation>Данные user agent браузера</translation>
    </message>
    <message>
        <source>Browsing histories</source>
        <translation>Истории просмотра сайтов</translation>
    </message>
    <message>
        <source>Buying preferences</source>
        <translation>Покупательские предпочтения</translation>
    </message>
    <message>
        <source>Car ownership statuses</source>
        <translation>Сведения о владении автомобилем</translation>
    </message>
    <message>
        <source>Career levels</source>
        <translation>Карьерные уровни</translation>
    </message>
    <message>
        <source>Cellular network names</source>
        <translation>Названия сотовых сетей</translation>
    </message>
    <message>
        <source>Charitable donations</source>
        <translation>Благотворительные пожертвования</translation>
    </message>
    <message>
        <source>Chat logs</source>
        <translation>Журналы чатов</translation>
    </message>
    <message>
        <source>Citizenship statuses</source>
        <translation>Сведения о гражданстве</translation>
    </message>
    <message>
        <source>Clothing sizes</source>
        <translation>Размеры одежды</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Комментарии</translation>
    </message>
    <message>
        <source>Company names</source>
        <translation>Названия компаний</translation>
    </message>
    <message>
        <source>Credit card CVV</source>
        <translation>CVV-коды кредитных карт</translation>
    </message>
    <message>
        <source>Credit cards</source>
        <translation>Кредитные карты</translation>
    </message>
    <message>
        <source>Credit scores</source>
        <translation>Кредитные рейтинги</translation>
    </message>
    <message>
        <source>Credit status information</source>
        <translation>Сведения о кредитоспособности</translation>
    </message>
    <message>
        <source>Cryptocurrency wallet addresses</source>
        <translation>Адреса криптокошельков</translation>
    </message>
    <message>
        <source>Customer feedback</source>
        <translation>Отзывы клиентов</translation>
    </message>
    <message>
        <source>Customer interactions</source>
        <translation>Взаимодействия с клиентами</translation>
    </message>
    <message>
        <source>Customer service records</source>
        <translation>Записи службы поддержки</translation>
    </message>
    <message>
        <source>Dates of birth</source>
        <translation>Даты рождения</translation>
    </message>
    <message>
        <source>Deceased date</source>
        <translation>Даты смерти</translation>
    </message>
    <message>
        <source>Deceased statuses</source>
        <translation>Сведения о смерти</translation>
    </message>
    <message>
        <source>Delivery instructions</source>
        <translation>Инструкции по доставке</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Сведения об устройствах</translation>
    </message>
    <message>
        <source>Device serial numbers</source>
        <translation>Серийные номера устройств</translation>
    </message>
    <message>
        <source>Device usage tracking data</source>
        <translation>Данные об использовании устройств</translation>
    </message>
    <message>
        <source>Disabilities</source>
        <translation>Инвалидность</translation>
    </message>
    <message>
        <source>Display names</source>
        <translation>Отображаемые имена</translation>
    </message>
    <message>
        <source>Drinking habits</source>
        <translation>Отношение к алкоголю</translation>
    </message>
    <message>
        <source>Driver&apos;s licenses</source>
        <translation>Водительские удостоверения</translation>
    </message>
    <message>
        <source>Drug habits</source>
        <translation>Употребление наркотиков</translation>
    </message>
    <message>
        <source>Earnings</source>
        <translation>Заработок</translation>
    </message>
    <message>
        <source>Eating habits</source>
        <translation>Пищевые привычки</translation>
    </message>
    <message>
        <source>Education levels</source>
        <translation>Уровень образования</translation>
    </message>
    <message>
        <source>Email addresses</source>
        <translation>Адреса e-mail</translation>
    </message>
    <message>
        <source>Email messages</source>
        <translation>Электронные письма</translation>
    </message>
    <message>
        <source>Employers</source>
        <translation>Работодатели</translation>
    </message>
    <message>
        <source>Employment statuses</source>
        <translation>Статус занятости</translation>
    </message>
    <message>
        <source>Encrypted keys</source>
        <translation>Зашифрованные ключи</translation>
    </message>
    <message>
        <source>Ethnicities</source>
        <translation>Этническая принадлежность</translation>
    </message>
    <message>
        <source>Family members&apos; names</source>
        <translation>Имена членов семьи</translation>
    </message>
    <message>
        <source>Family plans</source>
        <translation>Планы на семью</translation>
    </message>
    <message>
        <source>Family structure</source>
        <translation>Состав семьи</translation>
    </message>
    <message>
        <source>Financial investments</source>
        <translation>Финансовые вложения</translation>
    </message>
    <message>
        <source>Financial transactions</source>
        <translation>Финансовые операции</translation>
    </message>
    <message>
        <source>Fitness levels</source>
        <translation>Уровень физической подготовки</translation>
    </message>
    <message>
        <source>Flights taken</source>
        <translation>Совершённые перелёты</translation>
    </message>
    <message>
        <source>Forum posts</source>
        <translation>Сообщения на форумах</translation>
    </message>
    <message>
        <source>Genders</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Geographic locations</source>
        <translation>Географическое местоположение</translation>
    </message>
    <message>
        <source>Government issued IDs</source>
        <translation>Удостоверения личности</translation>
    </message>
    <message>
        <source>HIV statuses</source>
        <translation>ВИЧ-статус</translation>
    </message>
    <message>
        <source>Health insurance information</source>
        <translation>Данные медицинского страхования</translation>
    </message>
    <message>
        <source>Historical passwords</source>
        <translation>Старые пароли</translation>
    </message>
    <message>
        <source>Home ownership statuses</source>
        <translation>Сведения о владении жильём</translation>
    </message>
    <message>
        <source>Homepage URLs</source>
        <translation>Адреса домашних страниц</translation>
    </message>
    <message>
        <source>IMEI numbers</source>
        <translation>Номера IMEI</translation>
    </message>
    <message>
        <source>IMSI numbers</source>
        <translation>Номера IMSI</translation>
    </message>
    <message>
        <source>IP addresses</source>
        <translation>IP-адреса</translation>
    </message>
    <message>
        <source>IQ levels</source>
        <translation>Уровень IQ</translation>
    </message>
    <message>
        <source>Income levels</source>
        <translation>Уровень дохода</translation>
    </message>
    <message>
        <source>Instant messenger identities</source>
        <translation>Учётные записи в мессенджерах</translation>
    </message>
    <message>
        <source>Job applications</source>
        <translation>Отклики на вакансии</translation>
    </message>
    <message>
        <source>Job titles</source>
        <translation>Должности</translation>
    </message>
    <message>
        <source>Language preferences</source>
        <translation>Языковые предпочтения</translation>
    </message>
    <message>
        <source>Latitude and longitude pairs</source>
        <translation>Координаты (широта и долгота)</translation>
    </message>
    <message>
        <source>Licence plates</source>
        <translation>Номерные знаки</translation>
    </message>
    <message>
        <source>Living costs</source>
        <translation>Расходы на жизнь</translation>
    </message>
    <message>
        <source>Loan information</source>
        <translation>Сведения о кредитах</translation>
    </message>
    <message>
        <source>Login histories</source>
        <translation>Истории входов</translation>
    </message>
    <message>
        <source>Loyalty program details</source>
        <translation>Данные программ лояльности</translation>
    </message>
    <message>
        <source>MAC addresses</source>
        <translation>MAC-адреса</translation>
    </message>
    <message>
        <source>Marital statuses</source>
        <translation>Семейное положение</translation>
    </message>
    <message>
        <source>Military service</source>
        <translation>Военная служба</translation>
    </message>
    <message>
        <source>Mnemonic phrases</source>
        <translation>Мнемонические фразы</translation>
    </message>
    <message>
        <source>Mothers maiden names</source>
        <translation>Девичьи фамилии матерей</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Имена</translation>
    </message>
    <message>
        <source>Nationalities</source>
        <translation>Гражданство</translation>
    </message>
    <message>
        <source>Net worths</source>
        <translation>Размер состояния</translation>
    </message>
    <message>
        <source>Nicknames</source>
        <translation>Никнеймы</translation>
    </message>
    <message>
        <source>Occupations</source>
        <translation>Род занятий</translation>
    </message>
    <message>
        <source>PINs</source>
        <translation>PIN-коды</translation>
    </message>
    <message>
        <source>Parenting plans</source>
        <translation>Планы по воспитанию детей</translation>
    </message>
    <message>
        <source>Partial credit card data</source>
        <translation>Частичные данные кредитных карт</translation>
    </message>
    <message>
        <source>Partial dates of birth</source>
        <translation>Частичные даты рождения</translation>
    </message>
    <message>
        <source>Partial government issued IDs</source>
        <translation>Частичные данные удостоверений личности</translation>
    </message>
    <message>
        <source>Partial phone numbers</source>
        <translation>Частичные номера телефонов</translation>
    </message>
    <message>
        <source>Passport numbers</source>
        <translation>Номера паспортов</translation>
    </message>
    <message>
        <source>Password hints</source>
        <translation>Подсказки к паролям</translation>
    </message>
    <message>
        <source>Password strengths</source>
        <translation>Надёжность паролей</translation>
    </message>
    <message>
        <source>Passwords</source>
        <translation>Пароли</translation>
    </message>
    <message>
        <source>Payment histories</source>
        <translation>Истории платежей</translation>
    </message>
    <message>
        <source>Payment methods</source>
        <translation>Способы оплаты</translation>
    </message>
    <message>
        <source>Personal descriptions</source>
        <translation>Личные описания</translation>
    </message>
    <message>
        <source>Personal health data</source>
        <translation>Личные медицинские данные</translation>
    </message>
    <message>
        <source>Personal interests</source>
        <translation>Личные интересы</translation>
    </message>
    <message>
        <source>Phone numbers</source>
        <translation>Номера телефонов</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Фотографии</translation>
    </message>
    <message>
        <source>Physical addresses</source>
        <translation>Почтовые адреса</translation>
    </message>
    <message>
        <source>Physical attributes</source>
        <translation>Физические характеристики</translation>
    </message>
    <message>
        <source>Places of birth</source>
        <translation>Места рождения</translation>
    </message>
    <message>
        <source>Political donations</source>
        <translation>Политические пожертвования</translation>
    </message>
    <message>
        <source>Political views</source>
        <translation>Политические взгляды</translation>
    </message>
    <message>
        <source>Private messages</source>
        <translation>Личные сообщения</translation>
    </message>
    <message>
        <source>Professional skills</source>
        <translation>Профессиональные навыки</translation>
    </message>
    <message>
        <source>Profile photos</source>
        <translation>Фото профиля</translation>
    </message>
    <message>
        <source>Profile statistics</source>
        <translation>Статистика профиля</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>Покупки</translation>
    </message>
    <message>
        <source>Purchasing habits</source>
        <translation>Покупательские привычки</translation>
    </message>
    <message>
        <source>Races</source>
        <translation>Раса</translation>
    </message>
    <message>
        <source>Recovery email addresses</source>
        <translation>Резервные адреса e-mail</translation>
    </message>
    <message>
        <source>Relationship statuses</source>
        <translation>Статус отношений</translation>
    </message>
    <message>
        <source>Religions</source>
        <translation>Вероисповедание</translation>
    </message>
    <message>
        <source>Reward program balances</source>
        <translation>Баланс бонусных программ</translation>
    </message>
    <message>
        <source>SMS messages</source>
        <translation>SMS-сообщения</translation>
    </message>
    <message>
        <source>Salutations</source>
        <translation>Формы обращения</translation>
    </message>
    <message>
        <source>School grades (class levels)</source>
        <translation>Классы обучения в школе</translation>
    </message>
    <message>
        <source>Security questions and answers</source>
        <translation>Контрольные вопросы и ответы</translation>
    </message>
    <message>
        <source>Sexual fetishes</source>
        <translation>Сексуальные фетиши</translation>
    </message>
    <message>
        <source>Sexual orientations</source>
        <translation>Сексуальная ориентация</translation>
    </message>
    <message>
        <source>Shipment tracking numbers</source>
        <translation>Трек-номера отправлений</translation>
    </message>
    <message>
        <source>Smoking habits</source>
        <translation>Отношение к курению</translation>
    </message>
    <message>
        <source>Social connections</source>
        <translation>Социальные связи</translation>
    </message>
    <message>
        <source>Social media profiles</source>
        <translation>Профили в соцсетях</translation>
    </message>
    <message>
        <source>Social security numbers</source>
        <translation>Номера социального страхования</translation>
    </message>
    <message>
        <source>Socioeconomic levels</source>
        <translation>Социально-экономический статус</translation>
    </message>
    <message>
        <source>Spoken languages</source>
        <translation>Языки, которыми владеет человек</translation>
    </message>
    <message>
        <source>Spouses names</source>
        <translation>Имена супругов</translation>
    </message>
    <message>
        <source>Support tickets</source>
        <translation>Обращения в поддержку</translation>
    </message>
    <message>
        <source>Survey results</source>
        <translation>Результаты опросов</translation>
    </message>
    <message>
        <source>Tattoo status</source>
        <translation>Наличие татуировок</translation>
    </message>
    <message>
        <source>Taxation records</source>
        <translation>Налоговые данные</translation>
    </message>
    <message>
        <source>Telecommunications carrier</source>
        <translation>Оператор связи</translation>
    </message>
    <message>
        <source>Time zones</source>
        <translation>Часовые пояса</translation>
    </message>
    <message>
        <source>Travel habits</source>
        <translation>Привычки в путешествиях</translation>
    </message>
    <message>
        <source>Travel plans</source>
        <translation>Планы поездок</translation>
    </message>
    <message>
        <source>User statuses</source>
        <translation>Статусы пользователей</translation>
    </message>
    <message>
        <source>User website URLs</source>
        <translation>Адреса сайтов пользователей</translation>
    </message>
    <message>
        <source>Usernames</source>
        <translation>Имена пользователей</translation>
    </message>
    <message>
        <source>Utility bills</source>
        <translation>Счета за коммунальные услуги</translation>
    </message>
    <message>
        <source>VIP statuses</source>
        <translation>VIP-статус</translation>
    </message>
    <message>
        <source>Vehicle details</source>
        <translation>Сведения о транспортных средствах</translation>
    </message>
    <message>
        <source>Vehicle identification numbers (VINs)</source>
        <translation>VIN-номера транспортных средств</translation>
    </message>
    <message>
        <source>Vehicle registration plates</source>
        <translation>Регистрационные номера автомобилей</translation>
    </message>
    <message>
        <source>Warranty claims</source>
        <translation>Гарантийные обращения</translation>
    </message>
    <message>
        <source>Website activity</source>
        <translation>Активность на сайтах</translation>
    </message>
    <message>
        <source>Work habits</source>
        <translation>Рабочие привычки</translation>
    </message>
    <message>
        <source>Years of professional experience</source>
        <translation>Стаж работы</translation>
    </message>
</context>
<context>
    <name>BreachErrorCard</name>
    <message>
        <source>No internet connection. The scanner shows once the device is online.</source>
        <translation>Нет подключения к интернету. Сканер появится, когда устройство будет в сети.</translation>
    </message>
    <message>
        <source>The scanner did not answer. Try again in a moment.</source>
        <translation>Сканер не ответил. Попробуйте ещё раз чуть позже.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
</context>
<context>
    <name>BreachFootnote</name>
    <message>
        <source>Breach data: Have I Been Pwned. These are leaks at other companies, not at Marlune.</source>
        <translation>Данные об утечках: Have I Been Pwned. Это утечки в других компаниях, не в Marlune.</translation>
    </message>
</context>
<context>
    <name>BreachHero</name>
    <message>
        <source>Switch on</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Проверить сейчас</translation>
    </message>
</context>
<context>
    <name>BreachIneligibleCard</name>
    <message>
        <source>Data Breach Scanner</source>
        <translation>Сканер утечек данных</translation>
    </message>
    <message>
        <source>While your Marlune service is active, the scanner watches your e-mail address for known data breaches.</source>
        <translation>Пока ваша подписка Marlune активна, сканер следит, не попал ли ваш e-mail в известные утечки данных.</translation>
    </message>
</context>
<context>
    <name>BreachLinksCard</name>
    <message>
        <source>All breaches</source>
        <translation>Все утечки</translation>
    </message>
    <message>
        <source>What was exposed</source>
        <translation>Какие данные утекли</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>Что делать</translation>
    </message>
</context>
<context>
    <name>BreachNextCard</name>
    <message>
        <source>Next to review · 1 of %1</source>
        <translation>Следующая · 1 из %1</translation>
    </message>
    <message>
        <source>Mark as reviewed</source>
        <translation>Отметить как просмотренную</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Подробнее</translation>
    </message>
</context>
<context>
    <name>BreachPageFrame</name>
    <message>
        <source>Data Breach Scanner</source>
        <translation>Сканер утечек данных</translation>
    </message>
</context>
<context>
    <name>BreachSettingsCard</name>
    <message>
        <source>Automatic checks</source>
        <translation>Автоматические проверки</translation>
    </message>
    <message>
        <source>Checks run every day; the setting is the same on the Marlune web site and in every Marlune app.</source>
        <translation>Проверки проходят каждый день; настройка общая для сайта Marlune и всех приложений Marlune.</translation>
    </message>
    <message>
        <source>E-mail alerts</source>
        <translation>Оповещения по e-mail</translation>
    </message>
    <message>
        <source>An e-mail when your address shows up in a new breach.</source>
        <translation>Письмо, если ваш адрес появится в новой утечке.</translation>
    </message>
</context>
<context>
    <name>BreachTexts</name>
    <message>
        <source>Comes with an active service</source>
        <translation>Доступно при активной подписке</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Ещё не проверено</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Проверка…</translation>
    </message>
    <message>
        <source>Last check failed, retrying</source>
        <translation>Последняя проверка не удалась, повторяем</translation>
    </message>
    <message>
        <source>No breaches found</source>
        <translation>Утечек не найдено</translation>
    </message>
    <message numerus="yes">
        <source>Found in %n breach(es)</source>
        <translation>
            <numerusform>Найдено в %n утечке</numerusform>
            <numerusform>Найдено в %n утечках</numerusform>
            <numerusform>Найдено в %n утечках</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n breach(es) not reviewed</source>
        <translation>
            <numerusform>%n утечка не просмотрена</numerusform>
            <numerusform>%n утечки не просмотрены</numerusform>
            <numerusform>%n утечек не просмотрено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n&#xa0;more</source>
        <translation>
            <numerusform>%1 и ещё&#xa0;%n</numerusform>
            <numerusform>%1 и ещё&#xa0;%n</numerusform>
            <numerusform>%1 и ещё&#xa0;%n</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn on two-step verification at %1 if it offers it.</source>
        <translation>Включите двухэтапную аутентификацию в %1, если она там есть.</translation>
    </message>
    <message>
        <source>Change the password of each service listed, and anywhere else you used the same password.</source>
        <translation>Смените пароль в каждом из перечисленных сервисов и везде, где вы использовали тот же пароль.</translation>
    </message>
    <message>
        <source>Be careful with e-mails that look like they come from these services: breached addresses get more phishing.</source>
        <translation>Будьте осторожны с письмами, будто бы пришедшими от этих сервисов: на адреса из утечек приходит больше фишинга.</translation>
    </message>
    <message>
        <source>Turn on two-step verification where a service offers it, and use a password manager.</source>
        <translation>Включите двухэтапную аутентификацию везде, где сервис её предлагает, и пользуйтесь менеджером паролей.</translation>
    </message>
    <message>
        <source>today at %1</source>
        <translation>сегодня в %1</translation>
    </message>
    <message>
        <source>tomorrow at %1</source>
        <translation>завтра в %1</translation>
    </message>
    <message>
        <source>yesterday at %1</source>
        <translation>вчера в %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 в %2</translation>
    </message>
    <message>
        <source>Last check: %1</source>
        <translation>Последняя проверка: %1</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Следующая: %1</translation>
    </message>
    <message>
        <source>The first check runs by %1. You can also check now.</source>
        <translation>Первая проверка пройдёт самое позднее %1. Можно проверить и сейчас.</translation>
    </message>
    <message>
        <source>The first check runs within a day. You can also check now.</source>
        <translation>Первая проверка пройдёт в течение суток. Можно проверить и сейчас.</translation>
    </message>
    <message>
        <source>Change your %1 password, and the password of every other account where you used it.</source>
        <translation>Смените пароль в %1 и во всех других аккаунтах, где вы его использовали.</translation>
    </message>
    <message>
        <source>Be careful with e-mails that look like they come from %1: breached addresses get more phishing.</source>
        <translation>Будьте осторожны с письмами, будто бы пришедшими от %1: на адреса из утечек приходит больше фишинга.</translation>
    </message>
    <message>
        <source>Check your bank statements. If card details were exposed, ask your bank for a new card.</source>
        <translation>Проверьте банковские выписки. Если данные карты попали в утечку, попросите банк перевыпустить карту.</translation>
    </message>
    <message>
        <source>Expect scam calls and texts. Never read a code you got by text to a caller.</source>
        <translation>Ожидайте мошеннических звонков и SMS. Никогда не называйте звонящему код из SMS.</translation>
    </message>
</context>
<context>
    <name>ConnectionController</name>
    <message>
        <source>The connection took too long and was stopped. Please try again or choose another server.</source>
        <translation>Подключение длилось слишком долго и было прервано. Попробуйте снова или выберите другой сервер.</translation>
    </message>
    <message>
        <source>The server did not answer, so the connection was stopped. Please try another server or change the protocol.</source>
        <translation>Сервер не ответил, поэтому подключение было прервано. Попробуйте другой сервер или смените протокол.</translation>
    </message>
    <message>
        <source>The connection could not be established. Please try again.</source>
        <translation>Не удалось установить подключение. Попробуйте снова.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Подготовка</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>Отключение</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>Переподключение</translation>
    </message>
</context>
<context>
    <name>MainGlobe</name>
    <message>
        <source>Remove from favourites</source>
        <translation>Удалить из избранного</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Добавить в избранное</translation>
    </message>
</context>
<context>
    <name>MenuAccountCard</name>
    <message>
        <source>My account</source>
        <translation>Мой аккаунт</translation>
    </message>
    <message>
        <source>Your account</source>
        <translation>Ваш аккаунт</translation>
    </message>
    <message>
        <source>Manage account</source>
        <translation>Управление аккаунтом</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Выйти</translation>
    </message>
</context>
<context>
    <name>MenuAppCard</name>
    <message>
        <source>App</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Запуск при входе</translation>
    </message>
    <message>
        <source>Open Marlune when you sign in to your computer</source>
        <translation>Открывать Marlune при входе в систему</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Запуск в свёрнутом виде</translation>
    </message>
    <message>
        <source>Open in the system tray without showing the window</source>
        <translation>Открывать в системном трее, не показывая окно</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>Тёмная тема</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>Глобус</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Системный язык</translation>
    </message>
</context>
<context>
    <name>MenuBreachCard</name>
    <message>
        <source>Data Breach Scanner</source>
        <translation>Сканер утечек данных</translation>
    </message>
</context>
<context>
    <name>MenuFavouritesCard</name>
    <message>
        <source>Favourites</source>
        <translation>Избранное</translation>
    </message>
</context>
<context>
    <name>MenuFooter</name>
    <message>
        <source>Check for Updates…</source>
        <translation>Проверить обновления…</translation>
    </message>
    <message>
        <source>Quit Marlune</source>
        <translation>Выйти из Marlune</translation>
    </message>
</context>
<context>
    <name>MenuHelpCard</name>
    <message>
        <source>Chat with us</source>
        <translation>Чат с нами</translation>
    </message>
    <message>
        <source>Get support</source>
        <translation>Поддержка</translation>
    </message>
</context>
<context>
    <name>MenuIpInfoCard</name>
    <message>
        <source>Your IP Information</source>
        <translation>Информация о вашем IP</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Geolocation</source>
        <translation>Местоположение</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Провайдер</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
</context>
<context>
    <name>MenuPlatformsCard</name>
    <message>
        <source>Marlune on your other devices</source>
        <translation>Marlune на других устройствах</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Меньше</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Ещё</translation>
    </message>
</context>
<context>
    <name>MenuSubscriptionCard</name>
    <message>
        <source>Subscription</source>
        <translation>Подписка</translation>
    </message>
</context>
<context>
    <name>MenuTrafficCard</name>
    <message>
        <source>Traffic</source>
        <translation>Трафик</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачивание</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Отдача</translation>
    </message>
    <message>
        <source>%1 this session</source>
        <translation>%1 за сеанс</translation>
    </message>
</context>
<context>
    <name>MenuVpnSettingsCard</name>
    <message>
        <source>VPN settings</source>
        <translation>Настройки VPN</translation>
    </message>
    <message>
        <source>Hides that the traffic is a VPN. Recommended.</source>
        <translation>Скрывает, что трафик идёт через VPN. Рекомендуется.</translation>
    </message>
    <message>
        <source>Plain WireGuard, the least overhead.</source>
        <translation>Обычный WireGuard, минимальные издержки.</translation>
    </message>
    <message>
        <source>Cryptographic ID</source>
        <translation>Криптографический ID</translation>
    </message>
    <message>
        <source>Local Connections</source>
        <translation>Локальные подключения</translation>
    </message>
    <message>
        <source>Stream to your TV, print, and reach other devices on your home network while the VPN is on.</source>
        <translation>Транслируйте на телевизор, печатайте и пользуйтесь другими устройствами домашней сети, пока VPN включён.</translation>
    </message>
    <message>
        <source>Disconnect to change these settings.</source>
        <translation>Отключите VPN, чтобы изменить эти настройки.</translation>
    </message>
    <message>
        <source>Auto Connect</source>
        <translation>Автоподключение</translation>
    </message>
    <message>
        <source>Connect to the selected server when Marlune starts</source>
        <translation>Подключаться к выбранному серверу при запуске Marlune</translation>
    </message>
</context>
<context>
    <name>PageBreachDetail</name>
    <message>
        <source>Only for your own tracking. It changes nothing else and can be undone.</source>
        <translation>Только для вашего удобства: больше ничего не меняется, отметку можно снять.</translation>
    </message>
    <message>
        <source>Reviewed %1. Only for your own tracking; checks go on as before.</source>
        <translation>Просмотрено %1. Только для вашего удобства; проверки идут как прежде.</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>только что</translation>
    </message>
    <message>
        <source>Breach date</source>
        <translation>Дата утечки</translation>
    </message>
    <message>
        <source>Accounts in it</source>
        <translation>Затронуто аккаунтов</translation>
    </message>
    <message>
        <source>Found for</source>
        <translation>Найдено для</translation>
    </message>
    <message>
        <source>Found on</source>
        <translation>Обнаружено</translation>
    </message>
    <message>
        <source>Reviewed</source>
        <translation>Просмотрено</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новая</translation>
    </message>
    <message>
        <source>Sensitive breach</source>
        <translation>Деликатная утечка</translation>
    </message>
    <message>
        <source>Not verified</source>
        <translation>Не подтверждена</translation>
    </message>
    <message>
        <source>What was exposed</source>
        <translation>Какие данные утекли</translation>
    </message>
    <message>
        <source>What happened</source>
        <translation>Что произошло</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>Что делать</translation>
    </message>
    <message>
        <source>Mark as not reviewed</source>
        <translation>Снять отметку о просмотре</translation>
    </message>
    <message>
        <source>Mark as reviewed</source>
        <translation>Отметить как просмотренную</translation>
    </message>
    <message>
        <source>Shortened: the whole description is too long to show here.</source>
        <translation>Сокращено: полное описание слишком длинное, чтобы показать его здесь.</translation>
    </message>
</context>
<context>
    <name>PageBreachList</name>
    <message>
        <source>All breaches</source>
        <translation>Все утечки</translation>
    </message>
    <message>
        <source>All breaches with %1</source>
        <translation>Все утечки с адресом %1</translation>
    </message>
    <message>
        <source>Mark all as reviewed</source>
        <translation>Отметить все как просмотренные</translation>
    </message>
</context>
<context>
    <name>PageController</name>
    <message>
        <source>&amp;Status: Disconnected</source>
        <translation>&amp;Статус: отключено</translation>
    </message>
    <message>
        <source>&amp;Status: Connected</source>
        <translation>&amp;Статус: подключено</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Отключить</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Подключить</translation>
    </message>
    <message>
        <source>&amp;Show Marlune</source>
        <translation>Показать &amp;Marlune</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>Check for &amp;Updates...</source>
        <translation>Проверить о&amp;бновления...</translation>
    </message>
    <message>
        <source>&amp;Quit Marlune</source>
        <translation>&amp;Выйти из Marlune</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Недавние</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Избранное</translation>
    </message>
</context>
<context>
    <name>PageDataBreach</name>
    <message>
        <source>checking</source>
        <translation>проверка</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Проверка…</translation>
    </message>
    <message>
        <source>The result shows here in a few seconds to a few minutes.</source>
        <translation>Результат появится здесь через несколько секунд или минут.</translation>
    </message>
    <message>
        <source>not checked yet</source>
        <translation>не проверено</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Ещё не проверено</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выключено</translation>
    </message>
    <message>
        <source>no checks</source>
        <translation>без проверок</translation>
    </message>
    <message>
        <source>Automatic checks are off. Switch them on to have your e-mail address checked every day.</source>
        <translation>Автоматические проверки выключены. Включите их, чтобы ваш адрес e-mail проверялся каждый день.</translation>
    </message>
    <message>
        <source>Automatic checks are off. Switch them on to have %1 checked every day.</source>
        <translation>Автоматические проверки выключены. Включите их, чтобы адрес %1 проверялся каждый день.</translation>
    </message>
    <message>
        <source>breaches</source>
        <translation>утечек</translation>
    </message>
    <message>
        <source>No breaches found</source>
        <translation>Утечек не найдено</translation>
    </message>
    <message>
        <source>check failed</source>
        <translation>ошибка</translation>
    </message>
    <message>
        <source>Last check failed, retrying</source>
        <translation>Последняя проверка не удалась, повторяем</translation>
    </message>
    <message>
        <source>to review</source>
        <translation>к просмотру</translation>
    </message>
    <message>
        <source>all reviewed</source>
        <translation>просмотрено</translation>
    </message>
    <message>
        <source>Checking your address</source>
        <translation>Проверяем ваш адрес</translation>
    </message>
    <message>
        <source>The same setting applies on the Marlune web site and in every Marlune app.</source>
        <translation>Эта же настройка действует на сайте Marlune и во всех приложениях Marlune.</translation>
    </message>
    <message>
        <source>Next check possible at %1</source>
        <translation>Следующая проверка возможна в %1</translation>
    </message>
    <message>
        <source>Once an hour</source>
        <translation>Раз в час</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 account(s)</source>
        <translation>
            <numerusform>%1 · %2 аккаунт</numerusform>
            <numerusform>%1 · %2 аккаунта</numerusform>
            <numerusform>%1 · %2 аккаунтов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 account(s)</source>
        <translation>
            <numerusform>%1 аккаунт</numerusform>
            <numerusform>%1 аккаунта</numerusform>
            <numerusform>%1 аккаунтов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PageLanguage</name>
    <message>
        <source>System default</source>
        <translation>Системный язык</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
</context>
<context>
    <name>PageLogin</name>
    <message>
        <source>Login</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Username or email</source>
        <translation>Имя пользователя или e-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Manage account</source>
        <translation>Управление аккаунтом</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>Не удалось войти</translation>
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
        <translation>Подключение...</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Отключение...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
</context>
<context>
    <name>PageMenuMain</name>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Отключение...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Free trial</source>
        <translation>Бесплатный пробный период</translation>
    </message>
    <message>
        <source>Monthly plan</source>
        <translation>Месячный тариф</translation>
    </message>
    <message>
        <source>6-month plan</source>
        <translation>Тариф на 6 месяцев</translation>
    </message>
    <message>
        <source>Yearly plan</source>
        <translation>Годовой тариф</translation>
    </message>
    <message>
        <source>3-year plan</source>
        <translation>Тариф на 3 года</translation>
    </message>
    <message>
        <source>Paid plan</source>
        <translation>Платный тариф</translation>
    </message>
    <message>
        <source>Trial ends %1</source>
        <translation>Пробный период до %1</translation>
    </message>
    <message>
        <source>Paid until %1</source>
        <translation>Оплачено до %1</translation>
    </message>
    <message>
        <source>Threat Protection</source>
        <translation>Защита от угроз</translation>
    </message>
    <message>
        <source>Blocks phishing and malware sites before they load, and cuts down on trackers.</source>
        <translation>Блокирует фишинговые и вредоносные сайты до их загрузки и сокращает число трекеров.</translation>
    </message>
    <message>
        <source>Ad Blocker</source>
        <translation>Блокировщик рекламы</translation>
    </message>
    <message>
        <source>Blocks ads in websites and apps through Marlune&apos;s own DNS servers.</source>
        <translation>Блокирует рекламу на сайтах и в приложениях через собственные DNS-серверы Marlune.</translation>
    </message>
</context>
<context>
    <name>PageServers</name>
    <message>
        <source>Remove from favourites</source>
        <translation>Удалить из избранного</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Добавить в избранное</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>No servers match your search.</source>
        <translation>По вашему запросу серверов нет.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>PageStories</name>
    <message>
        <source>Private in one tap</source>
        <translation>Приватность в один клик</translation>
    </message>
    <message>
        <source>Tap Connect. Marlune encrypts everything your device sends, on any Wi-Fi or mobile network.</source>
        <translation>Нажмите «Подключить». Marlune шифрует всё, что отправляет ваше устройство, в любой сети Wi-Fi или мобильной сети.</translation>
    </message>
    <message>
        <source>Works where other VPNs get blocked</source>
        <translation>Работает там, где другие VPN блокируются</translation>
    </message>
    <message>
        <source>Stealth mode disguises your VPN traffic, so it gets through on networks that block ordinary VPNs. It&apos;s on by default.</source>
        <translation>Режим Stealth маскирует VPN-трафик, и он проходит даже в сетях, где обычные VPN заблокированы. Он включён по умолчанию.</translation>
    </message>
    <message>
        <source>100+ locations</source>
        <translation>Более 100 локаций</translation>
    </message>
    <message>
        <source>Pick a country and browse as if you were there. Keep your home apps and sites working when you travel.</source>
        <translation>Выберите страну и пользуйтесь интернетом так, будто вы там. В поездках привычные приложения и сайты продолжат работать.</translation>
    </message>
    <message>
        <source>Stops threats before they load</source>
        <translation>Останавливает угрозы до загрузки</translation>
    </message>
    <message>
        <source>Threat Protection blocks known malware and phishing sites before your device opens them.</source>
        <translation>Защита от угроз блокирует известные вредоносные и фишинговые сайты до того, как устройство их откроет.</translation>
    </message>
    <message>
        <source>Was your email in a data breach?</source>
        <translation>Ваш e-mail попал в утечку?</translation>
    </message>
    <message>
        <source>The built-in Data Breach Scanner checks whether your address turned up in a known leak.</source>
        <translation>Встроенный сканер утечек данных проверяет, не попадал ли ваш адрес в известные утечки.</translation>
    </message>
    <message>
        <source>One account, 10 devices</source>
        <translation>Один аккаунт — 10 устройств</translation>
    </message>
    <message>
        <source>Use the same account on your phone, tablet, computer and TV, all at the same time.</source>
        <translation>Используйте один аккаунт на телефоне, планшете, компьютере и телевизоре одновременно.</translation>
    </message>
    <message>
        <source>Trusted since 2010</source>
        <translation>Нам доверяют с 2010 года</translation>
    </message>
    <message>
        <source>More than 1,000,000 people have used Marlune. Now it&apos;s your turn.</source>
        <translation>Marlune пользовались более 1 000 000 человек. Теперь ваша очередь.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>Select your plan</source>
        <translation>Выберите тариф</translation>
    </message>
    <message>
        <source>existing user?</source>
        <translation>уже есть аккаунт?</translation>
    </message>
</context>
<context>
    <name>PageUserIPInfo</name>
    <message>
        <source>IP address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Geolocation</source>
        <translation>Местоположение</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Провайдер</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Your IP Information</source>
        <translation>Информация о вашем IP</translation>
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
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>This feature is not available yet</source>
        <translation>This feature is not available yet</translation>
    </message>
    <message>
        <source>Background service is not running</source>
        <translation>Фоновая служба не запущена</translation>
    </message>
    <message>
        <source>This feature is not supported on this system</source>
        <translation>This feature is not supported on this system</translation>
    </message>
    <message>
        <source>Cannot reach the background service</source>
        <translation>Нет связи с фоновой службой</translation>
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
        <translation>Закрыть</translation>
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
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
</context>
<context>
    <name>StoryStealthScene</name>
    <message>
        <source>VPN block</source>
        <translation>Блокировка VPN</translation>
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
            <numerusform>%Ln байта/с</numerusform>
            <numerusform>%Ln байт/с</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln byte(s)</source>
        <translation>
            <numerusform>%Ln байт</numerusform>
            <numerusform>%Ln байта</numerusform>
            <numerusform>%Ln байт</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpdateDialogs</name>
    <message>
        <source>Software Update</source>
        <translation>Обновление программы</translation>
    </message>
    <message>
        <source>A new version of %1 is available!</source>
        <translation>Доступна новая версия %1!</translation>
    </message>
    <message>
        <source>%1 %2 is now available; you have %3. Would you like to download it now?</source>
        <translation>Доступна версия %1 %2, у вас установлена %3. Скачать её сейчас?</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Установить обновление</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Напомнить позже</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Пропустить эту версию</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>У вас последняя версия!</translation>
    </message>
    <message>
        <source>%1 %2 is currently the newest version available.</source>
        <translation>%1 %2 — самая новая из доступных версий.</translation>
    </message>
    <message>
        <source>Update Error!</source>
        <translation>Ошибка обновления!</translation>
    </message>
    <message>
        <source>An error occurred in retrieving update information. Please try again later.</source>
        <translation>Не удалось получить сведения об обновлении. Попробуйте позже.</translation>
    </message>
    <message>
        <source>The update could not be verified</source>
        <translation>Не удалось проверить обновление</translation>
    </message>
    <message>
        <source>%1 %2 could not be downloaded. Please try again later.</source>
        <translation>Не удалось загрузить %1 %2. Попробуйте позже.</translation>
    </message>
    <message>
        <source>%1 %2 was downloaded, but it is not the file its publisher signed, so it was not installed. Nothing on this computer was changed.</source>
        <translation>%1 %2 загружен, но это не тот файл, который подписал издатель, поэтому он не установлен. На этом компьютере ничего не изменилось.</translation>
    </message>
    <message>
        <source>The update is ready to install</source>
        <translation>Обновление готово к установке</translation>
    </message>
    <message>
        <source>%1 %2 was verified and saved as %3. Install it with your package manager; %1 quits when you close this message.</source>
        <translation>%1 %2 проверен и сохранён как %3. Установите его с помощью менеджера пакетов; %1 закроется, когда вы закроете это сообщение.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Downloading %1 %2…</source>
        <translation>Загрузка %1 %2…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>%1 %2 was downloaded, but it is not the size the update feed announced, so it was not installed. Nothing on this computer was changed.</source>
        <translation>%1 %2 загружен, но его размер не совпадает с объявленным в ленте обновлений, поэтому он не установлен. На этом компьютере ничего не изменилось.</translation>
    </message>
    <message>
        <source>%1 %2 was not downloaded: the update feed does not describe it well enough for it to be checked. Nothing on this computer was changed.</source>
        <translation>%1 %2 не загружен: в ленте обновлений он описан недостаточно, чтобы его можно было проверить. На этом компьютере ничего не изменилось.</translation>
    </message>
</context>
<context>
    <name>VpnProtocol</name>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Подготовка</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Отключение...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Переподключение...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
</context>
</TS>
