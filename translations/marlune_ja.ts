<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ApiClient</name>
    <message>
        <source>Sign in with your VPN username and VPN password, or with your client area email and password, not a mix of the two. If your subscription has ended, renew it in the client area.</source>
        <translation>VPN のユーザー名と VPN パスワード、またはクライアントエリアのメールアドレスとパスワードでサインインしてください。両者を混在させることはできません。サブスクリプションの期限が切れている場合は、クライアントエリアで更新してください。</translation>
    </message>
    <message>
        <source>Marlune could not reach the server. Check your internet connection and try again.</source>
        <translation>Marlune がサーバーに接続できませんでした。インターネット接続を確認して、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>BreachChipFlow</name>
    <message numerus="yes">
        <source>+%n more</source>
        <translation>
            <numerusform>ほか⁠%n⁠件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BreachChrome</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>BreachCleanCard</name>
    <message>
        <source>Good news: your address is not in any known data breach. We keep checking.</source>
        <translation>朗報です。お使いのアドレスは既知のデータ漏えいに含まれていません。引き続きチェックします。</translation>
    </message>
</context>
<context>
    <name>BreachDataClass</name>
    <message>
        <source>AI prompts</source>
        <translation>AI プロンプト</translation>
    </message>
    <message>
        <source>Academic records</source>
        <translation>学業記録</translation>
    </message>
    <message>
        <source>Account balances</source>
        <translation>口座残高</translation>
    </message>
    <message>
        <source>Address book contacts</source>
        <translation>アドレス帳の連絡先</translation>
    </message>
    <message>
        <source>Age groups</source>
        <translation>年齢層</translation>
    </message>
    <message>
        <source>Ages</source>
        <translation>年齢</translation>
    </message>
    <message>
        <source>Appointments</source>
        <translation>予約</translation>
    </message>
    <message>
        <source>Apps installed on devices</source>
        <translation>デバイスにインストールされたアプリ</translation>
    </message>
    <message>
        <source>Astrological signs</source>
        <translation>星座</translation>
    </message>
    <message>
        <source>Audio recordings</source>
        <translation>音声録音</translation>
    </message>
    <message>
        <source>Auth tokens</source>
        <translation>認証トークン</translation>
    </message>
    <message>
        <source>Avatars</source>
        <translation>アバター</translation>
    </message>
    <message>
        <source>Bank account numbers</source>
        <translation>銀行口座番号</translation>
    </message>
    <message>
        <source>Beauty ratings</source>
        <translation>容姿の評価</translation>
    </message>
    <message>
        <source>Biometric data</source>
        <translation>生体情報</translation>
    </message>
    <message>
        <source>Bios</source>
        <translation>自己紹介</translation>
    </message>
    <message>
        <source>Booking details</source>
        <translation>予約の詳細</translation>
    </message>
    <message>
        <source>Browser user agent details</source>
        <translation>ブラウザーのユーザーエージェント情報</translation>
    </message>
    <message>
        <source>Browsing histories</source>
        <translation>閲覧履歴</translation>
    </message>
    <message>
        <source>Buying preferences</source>
        <translation>購買の好み</translation>
    </message>
    <message>
        <source>Car ownership statuses</source>
        <translation>自動車の所有状況</translation>
    </message>
    <message>
        <source>Career levels</source>
        <translation>職位レベル</translation>
    </message>
    <message>
        <source>Cellular network names</source>
        <translation>携帯電話ネットワーク名</translation>
    </message>
    <message>
        <source>Charitable donations</source>
        <translation>慈善寄付</translation>
    </message>
    <message>
        <source>Chat logs</source>
        <translation>チャットログ</translation>
    </message>
    <message>
        <source>Citizenship statuses</source>
        <translation>市民権の状況</translation>
    </message>
    <message>
        <source>Clothing sizes</source>
        <translation>服のサイズ</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Company names</source>
        <translation>会社名</translation>
    </message>
    <message>
        <source>Credit card CVV</source>
        <translation>クレジットカードの CVV</translation>
    </message>
    <message>
        <source>Credit cards</source>
        <translation>クレジットカード</translation>
    </message>
    <message>
        <source>Credit scores</source>
        <translation>信用スコア</translation>
    </message>
    <message>
        <source>Credit status information</source>
        <translation>信用状況の情報</translation>
    </message>
    <message>
        <source>Cryptocurrency wallet addresses</source>
        <translation>暗号資産ウォレットのアドレス</translation>
    </message>
    <message>
        <source>Customer feedback</source>
        <translation>顧客の意見</translation>
    </message>
    <message>
        <source>Customer interactions</source>
        <translation>顧客とのやり取り</translation>
    </message>
    <message>
        <source>Customer service records</source>
        <translation>カスタマーサービスの記録</translation>
    </message>
    <message>
        <source>Dates of birth</source>
        <translation>生年月日</translation>
    </message>
    <message>
        <source>Deceased date</source>
        <translation>死亡日</translation>
    </message>
    <message>
        <source>Deceased statuses</source>
        <translation>死亡の有無</translation>
    </message>
    <message>
        <source>Delivery instructions</source>
        <translation>配達指示</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>デバイス情報</translation>
    </message>
    <message>
        <source>Device serial numbers</source>
        <translation>デバイスのシリアル番号</translation>
    </message>
    <message>
        <source>Device usage tracking data</source>
        <translation>デバイス利用の追跡データ</translation>
    </message>
    <message>
        <source>Disabilities</source>
        <translation>障がい</translation>
    </message>
    <message>
        <source>Display names</source>
        <translation>表示名</translation>
    </message>
    <message>
        <source>Drinking habits</source>
        <translation>飲酒習慣</translation>
    </message>
    <message>
        <source>Driver&apos;s licenses</source>
        <translation>運転免許証</translation>
    </message>
    <message>
        <source>Drug habits</source>
        <translation>薬物の使用習慣</translation>
    </message>
    <message>
        <source>Earnings</source>
        <translation>収入</translation>
    </message>
    <message>
        <source>Eating habits</source>
        <translation>食習慣</translation>
    </message>
    <message>
        <source>Education levels</source>
        <translation>学歴</translation>
    </message>
    <message>
        <source>Email addresses</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>Email messages</source>
        <translation>メールのメッセージ</translation>
    </message>
    <message>
        <source>Employers</source>
        <translation>勤務先</translation>
    </message>
    <message>
        <source>Employment statuses</source>
        <translation>雇用形態</translation>
    </message>
    <message>
        <source>Encrypted keys</source>
        <translation>暗号化された鍵</translation>
    </message>
    <message>
        <source>Ethnicities</source>
        <translation>民族</translation>
    </message>
    <message>
        <source>Family members&apos; names</source>
        <translation>家族の名前</translation>
    </message>
    <message>
        <source>Family plans</source>
        <translation>家族計画</translation>
    </message>
    <message>
        <source>Family structure</source>
        <translation>家族構成</translation>
    </message>
    <message>
        <source>Financial investments</source>
        <translation>金融投資</translation>
    </message>
    <message>
        <source>Financial transactions</source>
        <translation>金融取引</translation>
    </message>
    <message>
        <source>Fitness levels</source>
        <translation>体力レベル</translation>
    </message>
    <message>
        <source>Flights taken</source>
        <translation>搭乗したフライト</translation>
    </message>
    <message>
        <source>Forum posts</source>
        <translation>フォーラムの投稿</translation>
    </message>
    <message>
        <source>Genders</source>
        <translation>性別</translation>
    </message>
    <message>
        <source>Geographic locations</source>
        <translation>地理的な位置</translation>
    </message>
    <message>
        <source>Government issued IDs</source>
        <translation>公的身分証明書</translation>
    </message>
    <message>
        <source>HIV statuses</source>
        <translation>HIV の感染状況</translation>
    </message>
    <message>
        <source>Health insurance information</source>
        <translation>健康保険の情報</translation>
    </message>
    <message>
        <source>Historical passwords</source>
        <translation>過去のパスワード</translation>
    </message>
    <message>
        <source>Home ownership statuses</source>
        <translation>住宅の所有状況</translation>
    </message>
    <message>
        <source>Homepage URLs</source>
        <translation>ホームページの URL</translation>
    </message>
    <message>
        <source>IMEI numbers</source>
        <translation>IMEI 番号</translation>
    </message>
    <message>
        <source>IMSI numbers</source>
        <translation>IMSI 番号</translation>
    </message>
    <message>
        <source>IP addresses</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>IQ levels</source>
        <translation>IQ</translation>
    </message>
    <message>
        <source>Income levels</source>
        <translation>所得水準</translation>
    </message>
    <message>
        <source>Instant messenger identities</source>
        <translation>インスタントメッセンジャーの ID</translation>
    </message>
    <message>
        <source>Job applications</source>
        <translation>求人への応募</translation>
    </message>
    <message>
        <source>Job titles</source>
        <translation>役職</translation>
    </message>
    <message>
        <source>Language preferences</source>
        <translation>言語設定</translation>
    </message>
    <message>
        <source>Latitude and longitude pairs</source>
        <translation>緯度と経度</translation>
    </message>
    <message>
        <source>Licence plates</source>
        <translation>ナンバープレート</translation>
    </message>
    <message>
        <source>Living costs</source>
        <translation>生活費</translation>
    </message>
    <message>
        <source>Loan information</source>
        <translation>ローン情報</translation>
    </message>
    <message>
        <source>Login histories</source>
        <translation>ログイン履歴</translation>
    </message>
    <message>
        <source>Loyalty program details</source>
        <translation>ポイントプログラムの詳細</translation>
    </message>
    <message>
        <source>MAC addresses</source>
        <translation>MAC アドレス</translation>
    </message>
    <message>
        <source>Marital statuses</source>
        <translation>婚姻状況</translation>
    </message>
    <message>
        <source>Military service</source>
        <translation>兵役</translation>
    </message>
    <message>
        <source>Mnemonic phrases</source>
        <translation>ニーモニックフレーズ</translation>
    </message>
    <message>
        <source>Mothers maiden names</source>
        <translation>母親の旧姓</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>氏名</translation>
    </message>
    <message>
        <source>Nationalities</source>
        <translation>国籍</translation>
    </message>
    <message>
        <source>Net worths</source>
        <translation>純資産</translation>
    </message>
    <message>
        <source>Nicknames</source>
        <translation>ニックネーム</translation>
    </message>
    <message>
        <source>Occupations</source>
        <translation>職業</translation>
    </message>
    <message>
        <source>PINs</source>
        <translation>暗証番号</translation>
    </message>
    <message>
        <source>Parenting plans</source>
        <translation>子育ての計画</translation>
    </message>
    <message>
        <source>Partial credit card data</source>
        <translation>クレジットカード情報の一部</translation>
    </message>
    <message>
        <source>Partial dates of birth</source>
        <translation>生年月日の一部</translation>
    </message>
    <message>
        <source>Partial government issued IDs</source>
        <translation>公的身分証明書の一部</translation>
    </message>
    <message>
        <source>Partial phone numbers</source>
        <translation>電話番号の一部</translation>
    </message>
    <message>
        <source>Passport numbers</source>
        <translation>パスポート番号</translation>
    </message>
    <message>
        <source>Password hints</source>
        <translation>パスワードのヒント</translation>
    </message>
    <message>
        <source>Password strengths</source>
        <translation>パスワードの強度</translation>
    </message>
    <message>
        <source>Passwords</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Payment histories</source>
        <translation>支払い履歴</translation>
    </message>
    <message>
        <source>Payment methods</source>
        <translation>支払い方法</translation>
    </message>
    <message>
        <source>Personal descriptions</source>
        <translation>個人の特徴</translation>
    </message>
    <message>
        <source>Personal health data</source>
        <translation>個人の健康データ</translation>
    </message>
    <message>
        <source>Personal interests</source>
        <translation>趣味・関心</translation>
    </message>
    <message>
        <source>Phone numbers</source>
        <translation>電話番号</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Physical addresses</source>
        <translation>住所</translation>
    </message>
    <message>
        <source>Physical attributes</source>
        <translation>身体的特徴</translation>
    </message>
    <message>
        <source>Places of birth</source>
        <translation>出生地</translation>
    </message>
    <message>
        <source>Political donations</source>
        <translation>政治献金</translation>
    </message>
    <message>
        <source>Political views</source>
        <translation>政治的見解</translation>
    </message>
    <message>
        <source>Private messages</source>
        <translation>プライベートメッセージ</translation>
    </message>
    <message>
        <source>Professional skills</source>
        <translation>職業スキル</translation>
    </message>
    <message>
        <source>Profile photos</source>
        <translation>プロフィール写真</translation>
    </message>
    <message>
        <source>Profile statistics</source>
        <translation>プロフィールの統計</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>購入履歴</translation>
    </message>
    <message>
        <source>Purchasing habits</source>
        <translation>購買習慣</translation>
    </message>
    <message>
        <source>Races</source>
        <translation>人種</translation>
    </message>
    <message>
        <source>Recovery email addresses</source>
        <translation>復旧用メールアドレス</translation>
    </message>
    <message>
        <source>Relationship statuses</source>
        <translation>交際ステータス</translation>
    </message>
    <message>
        <source>Religions</source>
        <translation>宗教</translation>
    </message>
    <message>
        <source>Reward program balances</source>
        <translation>ポイント残高</translation>
    </message>
    <message>
        <source>SMS messages</source>
        <translation>SMS メッセージ</translation>
    </message>
    <message>
        <source>Salutations</source>
        <translation>敬称</translation>
    </message>
    <message>
        <source>School grades (class levels)</source>
        <translation>学年</translation>
    </message>
    <message>
        <source>Security questions and answers</source>
        <translation>秘密の質問と答え</translation>
    </message>
    <message>
        <source>Sexual fetishes</source>
        <translation>性的嗜好</translation>
    </message>
    <message>
        <source>Sexual orientations</source>
        <translation>性的指向</translation>
    </message>
    <message>
        <source>Shipment tracking numbers</source>
        <translation>配送追跡番号</translation>
    </message>
    <message>
        <source>Smoking habits</source>
        <translation>喫煙習慣</translation>
    </message>
    <message>
        <source>Social connections</source>
        <translation>交友関係</translation>
    </message>
    <message>
        <source>Social media profiles</source>
        <translation>SNS のプロフィール</translation>
    </message>
    <message>
        <source>Social security numbers</source>
        <translation>社会保障番号</translation>
    </message>
    <message>
        <source>Socioeconomic levels</source>
        <translation>社会経済的地位</translation>
    </message>
    <message>
        <source>Spoken languages</source>
        <translation>話せる言語</translation>
    </message>
    <message>
        <source>Spouses names</source>
        <translation>配偶者の名前</translation>
    </message>
    <message>
        <source>Support tickets</source>
        <translation>サポートチケット</translation>
    </message>
    <message>
        <source>Survey results</source>
        <translation>アンケート結果</translation>
    </message>
    <message>
        <source>Tattoo status</source>
        <translation>タトゥーの有無</translation>
    </message>
    <message>
        <source>Taxation records</source>
        <translation>納税記録</translation>
    </message>
    <message>
        <source>Telecommunications carrier</source>
        <translation>通信事業者</translation>
    </message>
    <message>
        <source>Time zones</source>
        <translation>タイムゾーン</translation>
    </message>
    <message>
        <source>Travel habits</source>
        <translation>旅行の習慣</translation>
    </message>
    <message>
        <source>Travel plans</source>
        <translation>旅行の予定</translation>
    </message>
    <message>
        <source>User statuses</source>
        <translation>ユーザーステータス</translation>
    </message>
    <message>
        <source>User website URLs</source>
        <translation>ユーザーの Web サイト URL</translation>
    </message>
    <message>
        <source>Usernames</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Utility bills</source>
        <translation>公共料金の請求書</translation>
    </message>
    <message>
        <source>VIP statuses</source>
        <translation>VIP ステータス</translation>
    </message>
    <message>
        <source>Vehicle details</source>
        <translation>車両の詳細</translation>
    </message>
    <message>
        <source>Vehicle identification numbers (VINs)</source>
        <translation>車台番号 (VIN)</translation>
    </message>
    <message>
        <source>Vehicle registration plates</source>
        <translation>車両登録番号</translation>
    </message>
    <message>
        <source>Warranty claims</source>
        <translation>保証請求</translation>
    </message>
    <message>
        <source>Website activity</source>
        <translation>Web サイトでの行動</translation>
    </message>
    <message>
        <source>Work habits</source>
        <translation>仕事の習慣</translation>
    </message>
    <message>
        <source>Years of professional experience</source>
        <translation>職務経験年数</translation>
    </message>
</context>
<context>
    <name>BreachErrorCard</name>
    <message>
        <source>No internet connection. The scanner shows once the device is online.</source>
        <translation>インターネットに接続されていません。デバイスがオンラインになるとスキャナーが表示されます。</translation>
    </message>
    <message>
        <source>The scanner did not answer. Try again in a moment.</source>
        <translation>スキャナーが応答しませんでした。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
</context>
<context>
    <name>BreachFootnote</name>
    <message>
        <source>Breach data: Have I Been Pwned. These are leaks at other companies, not at Marlune.</source>
        <translation>漏えいデータ: Have I Been Pwned。これらは他社で起きた漏えいで、Marlune のものではありません。</translation>
    </message>
</context>
<context>
    <name>BreachHero</name>
    <message>
        <source>Switch on</source>
        <translation>オンにする</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>今すぐチェック</translation>
    </message>
</context>
<context>
    <name>BreachIneligibleCard</name>
    <message>
        <source>Data Breach Scanner</source>
        <translation>データ漏えいスキャナー</translation>
    </message>
    <message>
        <source>While your Marlune service is active, the scanner watches your e-mail address for known data breaches.</source>
        <translation>Marlune のサービスが有効な間、スキャナーがメールアドレスを既知のデータ漏えいと照合して見守ります。</translation>
    </message>
</context>
<context>
    <name>BreachLinksCard</name>
    <message>
        <source>All breaches</source>
        <translation>すべての漏えい</translation>
    </message>
    <message>
        <source>What was exposed</source>
        <translation>流出した情報</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>対処方法</translation>
    </message>
</context>
<context>
    <name>BreachNextCard</name>
    <message>
        <source>Next to review · 1 of %1</source>
        <translation>次に確認 · 1 / %1</translation>
    </message>
    <message>
        <source>Mark as reviewed</source>
        <translation>確認済みにする</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
</context>
<context>
    <name>BreachPageFrame</name>
    <message>
        <source>Data Breach Scanner</source>
        <translation>データ漏えいスキャナー</translation>
    </message>
</context>
<context>
    <name>BreachSettingsCard</name>
    <message>
        <source>Automatic checks</source>
        <translation>自動チェック</translation>
    </message>
    <message>
        <source>Checks run every day; the setting is the same on the Marlune web site and in every Marlune app.</source>
        <translation>チェックは毎日行われます。この設定は Marlune の Web サイトとすべての Marlune アプリに共通です。</translation>
    </message>
    <message>
        <source>E-mail alerts</source>
        <translation>メール通知</translation>
    </message>
    <message>
        <source>An e-mail when your address shows up in a new breach.</source>
        <translation>アドレスが新たな漏えいで見つかったときにメールでお知らせします。</translation>
    </message>
</context>
<context>
    <name>BreachTexts</name>
    <message>
        <source>Comes with an active service</source>
        <translation>有効なサービスに含まれます</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>未チェック</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>チェック中…</translation>
    </message>
    <message>
        <source>Last check failed, retrying</source>
        <translation>前回のチェックに失敗しました。再試行しています</translation>
    </message>
    <message>
        <source>No breaches found</source>
        <translation>漏えいは見つかりませんでした</translation>
    </message>
    <message numerus="yes">
        <source>Found in %n breach(es)</source>
        <translation>
            <numerusform>%n 件の漏えいで見つかりました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n breach(es) not reviewed</source>
        <translation>
            <numerusform>未確認の漏えい %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n&#xa0;more</source>
        <translation>
            <numerusform>%1 ほか⁠%n⁠件</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn on two-step verification at %1 if it offers it.</source>
        <translation>%1 で 2 段階認証が使える場合は、オンにしてください。</translation>
    </message>
    <message>
        <source>Change the password of each service listed, and anywhere else you used the same password.</source>
        <translation>一覧の各サービスと、同じパスワードを使っている他のすべての場所でパスワードを変更してください。</translation>
    </message>
    <message>
        <source>Be careful with e-mails that look like they come from these services: breached addresses get more phishing.</source>
        <translation>これらのサービスを装ったメールに注意してください。漏えいしたアドレスにはフィッシングメールが多く届きます。</translation>
    </message>
    <message>
        <source>Turn on two-step verification where a service offers it, and use a password manager.</source>
        <translation>2 段階認証が使えるサービスではオンにし、パスワードマネージャーを使いましょう。</translation>
    </message>
    <message>
        <source>today at %1</source>
        <translation>今日 %1</translation>
    </message>
    <message>
        <source>tomorrow at %1</source>
        <translation>明日 %1</translation>
    </message>
    <message>
        <source>yesterday at %1</source>
        <translation>昨日 %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Last check: %1</source>
        <translation>前回のチェック: %1</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>次回: %1</translation>
    </message>
    <message>
        <source>The first check runs by %1. You can also check now.</source>
        <translation>最初のチェックは %1 までに行われます。今すぐチェックすることもできます。</translation>
    </message>
    <message>
        <source>The first check runs within a day. You can also check now.</source>
        <translation>最初のチェックは 1 日以内に行われます。今すぐチェックすることもできます。</translation>
    </message>
    <message>
        <source>Change your %1 password, and the password of every other account where you used it.</source>
        <translation>%1 のパスワードと、同じパスワードを使っている他のすべてのアカウントのパスワードを変更してください。</translation>
    </message>
    <message>
        <source>Be careful with e-mails that look like they come from %1: breached addresses get more phishing.</source>
        <translation>%1 からのように見えるメールに注意してください。漏えいしたアドレスにはフィッシングが増えます。</translation>
    </message>
    <message>
        <source>Check your bank statements. If card details were exposed, ask your bank for a new card.</source>
        <translation>銀行の明細を確認してください。カード情報が漏えいした場合は、銀行に新しいカードを依頼してください。</translation>
    </message>
    <message>
        <source>Expect scam calls and texts. Never read a code you got by text to a caller.</source>
        <translation>詐欺の電話やSMSに注意してください。SMSで届いたコードを電話の相手に絶対に伝えないでください。</translation>
    </message>
</context>
<context>
    <name>ConnectionController</name>
    <message>
        <source>The connection took too long and was stopped. Please try again or choose another server.</source>
        <translation>接続に時間がかかりすぎたため中止しました。もう一度お試しいただくか、別のサーバーを選択してください。</translation>
    </message>
    <message>
        <source>The server did not answer, so the connection was stopped. Please try another server or change the protocol.</source>
        <translation>サーバーが応答しなかったため、接続を中止しました。別のサーバーを試すか、プロトコルを変更してください。</translation>
    </message>
    <message>
        <source>The connection could not be established. Please try again.</source>
        <translation>接続を確立できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>準備中</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>接続中</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>切断中</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>再接続中</translation>
    </message>
</context>
<context>
    <name>MainGlobe</name>
    <message>
        <source>Remove from favourites</source>
        <translation>お気に入りから削除</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>お気に入りに追加</translation>
    </message>
</context>
<context>
    <name>MenuAccountCard</name>
    <message>
        <source>My account</source>
        <translation>マイアカウント</translation>
    </message>
    <message>
        <source>Your account</source>
        <translation>お客様のアカウント</translation>
    </message>
    <message>
        <source>Manage account</source>
        <translation>アカウント管理</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>サインアウト</translation>
    </message>
</context>
<context>
    <name>MenuAppCard</name>
    <message>
        <source>App</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Open Marlune when you sign in to your computer</source>
        <translation>コンピューターへのサインイン時に Marlune を開きます</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>最小化して起動</translation>
    </message>
    <message>
        <source>Open in the system tray without showing the window</source>
        <translation>ウィンドウを表示せずにシステムトレイで起動します</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>ダークテーマ</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>地球儀</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>システムの既定</translation>
    </message>
</context>
<context>
    <name>MenuBreachCard</name>
    <message>
        <source>Data Breach Scanner</source>
        <translation>データ漏えいスキャナー</translation>
    </message>
</context>
<context>
    <name>MenuFavouritesCard</name>
    <message>
        <source>Favourites</source>
        <translation>お気に入り</translation>
    </message>
</context>
<context>
    <name>MenuFooter</name>
    <message>
        <source>Check for Updates…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>Quit Marlune</source>
        <translation>Marlune を終了</translation>
    </message>
</context>
<context>
    <name>MenuHelpCard</name>
    <message>
        <source>Chat with us</source>
        <translation>チャットで問い合わせ</translation>
    </message>
    <message>
        <source>Get support</source>
        <translation>サポートを受ける</translation>
    </message>
</context>
<context>
    <name>MenuIpInfoCard</name>
    <message>
        <source>Your IP Information</source>
        <translation>IP 情報</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Geolocation</source>
        <translation>位置情報</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>プロバイダー</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
</context>
<context>
    <name>MenuPlatformsCard</name>
    <message>
        <source>Marlune on your other devices</source>
        <translation>他のデバイスで Marlune を使う</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>折りたたむ</translation>
    </message>
    <message>
        <source>More</source>
        <translation>もっと見る</translation>
    </message>
</context>
<context>
    <name>MenuSubscriptionCard</name>
    <message>
        <source>Subscription</source>
        <translation>サブスクリプション</translation>
    </message>
</context>
<context>
    <name>MenuTrafficCard</name>
    <message>
        <source>Traffic</source>
        <translation>トラフィック</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>%1 this session</source>
        <translation>このセッション: %1</translation>
    </message>
</context>
<context>
    <name>MenuVpnSettingsCard</name>
    <message>
        <source>VPN settings</source>
        <translation>VPN 設定</translation>
    </message>
    <message>
        <source>Hides that the traffic is a VPN. Recommended.</source>
        <translation>VPN 通信であることを隠します。推奨。</translation>
    </message>
    <message>
        <source>Plain WireGuard, the least overhead.</source>
        <translation>標準の WireGuard。オーバーヘッドが最小です。</translation>
    </message>
    <message>
        <source>Cryptographic ID</source>
        <translation>暗号 ID</translation>
    </message>
    <message>
        <source>Local Connections</source>
        <translation>ローカル接続</translation>
    </message>
    <message>
        <source>Stream to your TV, print, and reach other devices on your home network while the VPN is on.</source>
        <translation>VPN がオンのままでも、テレビへのストリーミングや印刷、ホームネットワーク上の他のデバイスへのアクセスができます。</translation>
    </message>
    <message>
        <source>Disconnect to change these settings.</source>
        <translation>これらの設定を変更するには切断してください。</translation>
    </message>
    <message>
        <source>Auto Connect</source>
        <translation>自動接続</translation>
    </message>
    <message>
        <source>Connect to the selected server when Marlune starts</source>
        <translation>Marlune の起動時に選択中のサーバーへ接続します</translation>
    </message>
</context>
<context>
    <name>PageBreachDetail</name>
    <message>
        <source>Only for your own tracking. It changes nothing else and can be undone.</source>
        <translation>ご自身の管理用です。他には何も変わらず、元に戻せます。</translation>
    </message>
    <message>
        <source>Reviewed %1. Only for your own tracking; checks go on as before.</source>
        <translation>%1 に確認済み。ご自身の管理用で、チェックはこれまでどおり続きます。</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>たった今</translation>
    </message>
    <message>
        <source>Breach date</source>
        <translation>漏えい日</translation>
    </message>
    <message>
        <source>Accounts in it</source>
        <translation>影響を受けたアカウント</translation>
    </message>
    <message>
        <source>Found for</source>
        <translation>対象</translation>
    </message>
    <message>
        <source>Found on</source>
        <translation>発見日</translation>
    </message>
    <message>
        <source>Reviewed</source>
        <translation>確認済み</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Sensitive breach</source>
        <translation>機微な漏えい</translation>
    </message>
    <message>
        <source>Not verified</source>
        <translation>未検証</translation>
    </message>
    <message>
        <source>What was exposed</source>
        <translation>流出した情報</translation>
    </message>
    <message>
        <source>What happened</source>
        <translation>何が起きたか</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>対処方法</translation>
    </message>
    <message>
        <source>Mark as not reviewed</source>
        <translation>未確認にする</translation>
    </message>
    <message>
        <source>Mark as reviewed</source>
        <translation>確認済みにする</translation>
    </message>
    <message>
        <source>Shortened: the whole description is too long to show here.</source>
        <translation>短縮表示：説明の全文は長すぎるため、ここには表示できません。</translation>
    </message>
</context>
<context>
    <name>PageBreachList</name>
    <message>
        <source>All breaches</source>
        <translation>すべての漏えい</translation>
    </message>
    <message>
        <source>All breaches with %1</source>
        <translation>%1 を含むすべての漏えい</translation>
    </message>
    <message>
        <source>Mark all as reviewed</source>
        <translation>すべて確認済みにする</translation>
    </message>
</context>
<context>
    <name>PageController</name>
    <message>
        <source>&amp;Status: Disconnected</source>
        <translation>状態: 未接続(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Status: Connected</source>
        <translation>状態: 接続済み(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>切断(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>接続(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Show Marlune</source>
        <translation>Marlune を表示(&amp;S)</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Check for &amp;Updates...</source>
        <translation>アップデートを確認(&amp;U)…</translation>
    </message>
    <message>
        <source>&amp;Quit Marlune</source>
        <translation>Marlune を終了(&amp;Q)</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>お気に入り</translation>
    </message>
</context>
<context>
    <name>PageDataBreach</name>
    <message>
        <source>checking</source>
        <translation>チェック中</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>チェック中…</translation>
    </message>
    <message>
        <source>The result shows here in a few seconds to a few minutes.</source>
        <translation>数秒から数分で結果がここに表示されます。</translation>
    </message>
    <message>
        <source>not checked yet</source>
        <translation>未チェック</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>未チェック</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>no checks</source>
        <translation>チェックなし</translation>
    </message>
    <message>
        <source>Automatic checks are off. Switch them on to have your e-mail address checked every day.</source>
        <translation>自動チェックはオフです。オンにすると、メールアドレスが毎日チェックされます。</translation>
    </message>
    <message>
        <source>Automatic checks are off. Switch them on to have %1 checked every day.</source>
        <translation>自動チェックはオフです。オンにすると、%1 が毎日チェックされます。</translation>
    </message>
    <message>
        <source>breaches</source>
        <translation>件の漏えい</translation>
    </message>
    <message>
        <source>No breaches found</source>
        <translation>漏えいは見つかりませんでした</translation>
    </message>
    <message>
        <source>check failed</source>
        <translation>チェックに失敗</translation>
    </message>
    <message>
        <source>Last check failed, retrying</source>
        <translation>前回のチェックに失敗しました。再試行しています</translation>
    </message>
    <message>
        <source>to review</source>
        <translation>未確認</translation>
    </message>
    <message>
        <source>all reviewed</source>
        <translation>すべて確認済み</translation>
    </message>
    <message>
        <source>Checking your address</source>
        <translation>アドレスをチェックしています</translation>
    </message>
    <message>
        <source>The same setting applies on the Marlune web site and in every Marlune app.</source>
        <translation>この設定は Marlune の Web サイトとすべての Marlune アプリに共通です。</translation>
    </message>
    <message>
        <source>Next check possible at %1</source>
        <translation>次のチェックは %1 から可能です</translation>
    </message>
    <message>
        <source>Once an hour</source>
        <translation>1 時間に 1 回</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 account(s)</source>
        <translation>
            <numerusform>%1 · %2 アカウント</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 account(s)</source>
        <translation>
            <numerusform>%1 アカウント</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PageLanguage</name>
    <message>
        <source>System default</source>
        <translation>システムの既定</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
</context>
<context>
    <name>PageLogin</name>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Username or email</source>
        <translation>ユーザー名またはメールアドレス</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Manage account</source>
        <translation>アカウント管理</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>ログインに失敗しました</translation>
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
        <translation>接続中…</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>切断中…</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
</context>
<context>
    <name>PageMenuMain</name>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>接続中…</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>切断中…</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Free trial</source>
        <translation>無料トライアル</translation>
    </message>
    <message>
        <source>Monthly plan</source>
        <translation>月額プラン</translation>
    </message>
    <message>
        <source>6-month plan</source>
        <translation>6 か月プラン</translation>
    </message>
    <message>
        <source>Yearly plan</source>
        <translation>年間プラン</translation>
    </message>
    <message>
        <source>3-year plan</source>
        <translation>3 年プラン</translation>
    </message>
    <message>
        <source>Paid plan</source>
        <translation>有料プラン</translation>
    </message>
    <message>
        <source>Trial ends %1</source>
        <translation>トライアル終了日: %1</translation>
    </message>
    <message>
        <source>Paid until %1</source>
        <translation>%1 まで支払い済み</translation>
    </message>
    <message>
        <source>Threat Protection</source>
        <translation>脅威対策</translation>
    </message>
    <message>
        <source>Blocks phishing and malware sites before they load, and cuts down on trackers.</source>
        <translation>フィッシングサイトやマルウェアサイトを読み込む前にブロックし、トラッカーも減らします。</translation>
    </message>
    <message>
        <source>Ad Blocker</source>
        <translation>広告ブロック</translation>
    </message>
    <message>
        <source>Blocks ads in websites and apps through Marlune&apos;s own DNS servers.</source>
        <translation>Marlune 独自の DNS サーバーで、Web サイトやアプリの広告をブロックします。</translation>
    </message>
</context>
<context>
    <name>PageServers</name>
    <message>
        <source>Remove from favourites</source>
        <translation>お気に入りから削除</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>お気に入りに追加</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>No servers match your search.</source>
        <translation>検索に一致するサーバーはありません。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>PageStories</name>
    <message>
        <source>Private in one tap</source>
        <translation>ワンタップで​プライバシーを​保護</translation>
    </message>
    <message>
        <source>Tap Connect. Marlune encrypts everything your device sends, on any Wi-Fi or mobile network.</source>
        <translation>「接続」をタップするだけ。どの Wi-Fi やモバイルネットワークでも、Marlune がデバイスから送信されるすべてのデータを暗号化します。</translation>
    </message>
    <message>
        <source>Works where other VPNs get blocked</source>
        <translation>他の VPN が​ブロックされる​場所でも​使えます</translation>
    </message>
    <message>
        <source>Stealth mode disguises your VPN traffic, so it gets through on networks that block ordinary VPNs. It&apos;s on by default.</source>
        <translation>ステルスモードが VPN 通信を偽装するので、通常の VPN をブロックするネットワークでも通過できます。初期設定でオンになっています。</translation>
    </message>
    <message>
        <source>100+ locations</source>
        <translation>100 以上の​ロケーション</translation>
    </message>
    <message>
        <source>Pick a country and browse as if you were there. Keep your home apps and sites working when you travel.</source>
        <translation>国を選べば、その国にいるかのように閲覧できます。旅行中も、いつものアプリやサイトをそのまま使えます。</translation>
    </message>
    <message>
        <source>Stops threats before they load</source>
        <translation>脅威を​読み込む前に​ブロック</translation>
    </message>
    <message>
        <source>Threat Protection blocks known malware and phishing sites before your device opens them.</source>
        <translation>脅威対策が、既知のマルウェアサイトやフィッシングサイトをデバイスが開く前にブロックします。</translation>
    </message>
    <message>
        <source>Was your email in a data breach?</source>
        <translation>あなたの​メールアドレスは​漏えいして​いませんか？</translation>
    </message>
    <message>
        <source>The built-in Data Breach Scanner checks whether your address turned up in a known leak.</source>
        <translation>内蔵のデータ漏えいスキャナーが、お使いのアドレスが既知の漏えいに含まれていないかチェックします。</translation>
    </message>
    <message>
        <source>One account, 10 devices</source>
        <translation>1 つの​アカウントで 10 台</translation>
    </message>
    <message>
        <source>Use the same account on your phone, tablet, computer and TV, all at the same time.</source>
        <translation>スマートフォン、タブレット、コンピューター、テレビで、同じアカウントを同時に使えます。</translation>
    </message>
    <message>
        <source>Trusted since 2010</source>
        <translation>2010 年から​信頼され​続けています</translation>
    </message>
    <message>
        <source>More than 1,000,000 people have used Marlune. Now it&apos;s your turn.</source>
        <translation>100 万人以上が Marlune を使ってきました。次はあなたの番です。</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Select your plan</source>
        <translation>プランを選択</translation>
    </message>
    <message>
        <source>existing user?</source>
        <translation>すでにアカウントをお持ちですか？</translation>
    </message>
</context>
<context>
    <name>PageUserIPInfo</name>
    <message>
        <source>IP address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Geolocation</source>
        <translation>位置情報</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>プロバイダー</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Your IP Information</source>
        <translation>IP 情報</translation>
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
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>This feature is not available yet</source>
        <translation>This feature is not available yet</translation>
    </message>
    <message>
        <source>Background service is not running</source>
        <translation>バックグラウンドサービスが実行されていません</translation>
    </message>
    <message>
        <source>This feature is not supported on this system</source>
        <translation>This feature is not supported on this system</translation>
    </message>
    <message>
        <source>Cannot reach the background service</source>
        <translation>バックグラウンドサービスに接続できません</translation>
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
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>StoryConnectScene</name>
    <message>
        <source>Disconnected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>接続中…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
</context>
<context>
    <name>StoryStealthScene</name>
    <message>
        <source>VPN block</source>
        <translation>VPN ブロック</translation>
    </message>
    <message>
        <source>VPN</source>
        <translation>VPN</translation>
    </message>
    <message>
        <source>Stealth</source>
        <translation>ステルス</translation>
    </message>
</context>
<context>
    <name>TrafficMonitor</name>
    <message numerus="yes">
        <source>%Ln byte(s)/s</source>
        <translation>
            <numerusform>%Ln バイト/秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln byte(s)</source>
        <translation>
            <numerusform>%Ln バイト</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpdateDialogs</name>
    <message>
        <source>Software Update</source>
        <translation>ソフトウェア・アップデート</translation>
    </message>
    <message>
        <source>A new version of %1 is available!</source>
        <translation>%1 の新しいバージョンがあります。</translation>
    </message>
    <message>
        <source>%1 %2 is now available; you have %3. Would you like to download it now?</source>
        <translation>%1 %2 が利用可能です（現在のバージョンは %3）。今すぐダウンロードしますか？</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>アップデートをインストール</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>後で通知</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>このバージョンをスキップ</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>最新の状態です。</translation>
    </message>
    <message>
        <source>%1 %2 is currently the newest version available.</source>
        <translation>%1 %2 が現在の最新バージョンです。</translation>
    </message>
    <message>
        <source>Update Error!</source>
        <translation>アップデートエラー</translation>
    </message>
    <message>
        <source>An error occurred in retrieving update information. Please try again later.</source>
        <translation>アップデート情報の取得中にエラーが発生しました。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>The update could not be verified</source>
        <translation>アップデートを検証できませんでした</translation>
    </message>
    <message>
        <source>%1 %2 could not be downloaded. Please try again later.</source>
        <translation>%1 %2 をダウンロードできませんでした。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>%1 %2 was downloaded, but it is not the file its publisher signed, so it was not installed. Nothing on this computer was changed.</source>
        <translation>%1 %2 をダウンロードしましたが、発行元が署名したファイルではないため、インストールしませんでした。このコンピューターには何も変更されていません。</translation>
    </message>
    <message>
        <source>The update is ready to install</source>
        <translation>アップデートをインストールする準備ができました</translation>
    </message>
    <message>
        <source>%1 %2 was verified and saved as %3. Install it with your package manager; %1 quits when you close this message.</source>
        <translation>%1 %2 は検証され、%3 として保存されました。パッケージマネージャーでインストールしてください。このメッセージを閉じると %1 は終了します。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Downloading %1 %2…</source>
        <translation>%1 %2 をダウンロードしています…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 %2 was downloaded, but it is not the size the update feed announced, so it was not installed. Nothing on this computer was changed.</source>
        <translation>%1 %2 をダウンロードしましたが、アップデートフィードで告知されたサイズと異なるため、インストールしませんでした。このコンピューターには何も変更されていません。</translation>
    </message>
    <message>
        <source>%1 %2 was not downloaded: the update feed does not describe it well enough for it to be checked. Nothing on this computer was changed.</source>
        <translation>%1 %2 はダウンロードしませんでした。アップデートフィードの記載が不十分で、検証できないためです。このコンピューターには何も変更されていません。</translation>
    </message>
</context>
<context>
    <name>VpnProtocol</name>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>準備中</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>接続中…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>切断中…</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>再接続中…</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
</context>
</TS>
