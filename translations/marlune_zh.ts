<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>ApiClient</name>
    <message>
        <source>Sign in with your VPN username and VPN password, or with your client area email and password, not a mix of the two. If your subscription has ended, renew it in the client area.</source>
        <translation>请使用 VPN 用户名和 VPN 密码，或客户专区的电子邮件地址和密码登录，两者不可混用。如果您的订阅已到期，请在客户专区续订。</translation>
    </message>
    <message>
        <source>Marlune could not reach the server. Check your internet connection and try again.</source>
        <translation>Marlune 无法连接到服务器。请检查您的网络连接，然后重试。</translation>
    </message>
</context>
<context>
    <name>BreachChipFlow</name>
    <message numerus="yes">
        <source>+%n more</source>
        <translation>
            <numerusform>还有⁠%n⁠项</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BreachChrome</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>BreachCleanCard</name>
    <message>
        <source>Good news: your address is not in any known data breach. We keep checking.</source>
        <translation>好消息：您的地址未出现在任何已知的数据泄露中。我们会持续检查。</translation>
    </message>
</context>
<context>
    <name>BreachDataClass</name>
    <message>
        <source>AI prompts</source>
        <translation>AI 提示词</translation>
    </message>
    <message>
        <source>Academic records</source>
        <translation>学业记录</translation>
    </message>
    <message>
        <source>Account balances</source>
        <translation>账户余额</translation>
    </message>
    <message>
        <source>Address book contacts</source>
        <translation>通讯录联系人</translation>
    </message>
    <message>
        <source>Age groups</source>
        <translation>年龄段</translation>
    </message>
    <message>
        <source>Ages</source>
        <translation>年龄</translation>
    </message>
    <message>
        <source>Appointments</source>
        <translation>预约</translation>
    </message>
    <message>
        <source>Apps installed on devices</source>
        <translation>设备上安装的应用</translation>
    </message>
    <message>
        <source>Astrological signs</source>
        <translation>星座</translation>
    </message>
    <message>
        <source>Audio recordings</source>
        <translation>录音</translation>
    </message>
    <message>
        <source>Auth tokens</source>
        <translation>身份验证令牌</translation>
    </message>
    <message>
        <source>Avatars</source>
        <translation>头像</translation>
    </message>
    <message>
        <source>Bank account numbers</source>
        <translation>银行账号</translation>
    </message>
    <message>
        <source>Beauty ratings</source>
        <translation>颜值评分</translation>
    </message>
    <message>
        <source>Biometric data</source>
        <translation>生物特征数据</translation>
    </message>
    <message>
        <source>Bios</source>
        <translation>个人简介</translation>
    </message>
    <message>
        <source>Booking details</source>
        <translation>预订详情</translation>
    </message>
    <message>
        <source>Browser user agent details</source>
        <translation>浏览器用户代理信息</translation>
    </message>
    <message>
        <source>Browsing histories</source>
        <translation>浏览记录</translation>
    </message>
    <message>
        <source>Buying preferences</source>
        <translation>购买偏好</translation>
    </message>
    <message>
        <source>Car ownership statuses</source>
        <translation>车辆拥有情况</translation>
    </message>
    <message>
        <source>Career levels</source>
        <translation>职业级别</translation>
    </message>
    <message>
        <source>Cellular network names</source>
        <translation>移动网络名称</translation>
    </message>
    <message>
        <source>Charitable donations</source>
        <translation>慈善捐款</translation>
    </message>
    <message>
        <source>Chat logs</source>
        <translation>聊天记录</translation>
    </message>
    <message>
        <source>Citizenship statuses</source>
        <translation>公民身份</translation>
    </message>
    <message>
        <source>Clothing sizes</source>
        <translation>服装尺码</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>评论</translation>
    </message>
    <message>
        <source>Company names</source>
        <translation>公司名称</translation>
    </message>
    <message>
        <source>Credit card CVV</source>
        <translation>信用卡 CVV</translation>
    </message>
    <message>
        <source>Credit cards</source>
        <translation>信用卡</translation>
    </message>
    <message>
        <source>Credit scores</source>
        <translation>信用评分</translation>
    </message>
    <message>
        <source>Credit status information</source>
        <translation>信用状况信息</translation>
    </message>
    <message>
        <source>Cryptocurrency wallet addresses</source>
        <translation>加密货币钱包地址</translation>
    </message>
    <message>
        <source>Customer feedback</source>
        <translation>客户反馈</translation>
    </message>
    <message>
        <source>Customer interactions</source>
        <translation>客户互动</translation>
    </message>
    <message>
        <source>Customer service records</source>
        <translation>客服记录</translation>
    </message>
    <message>
        <source>Dates of birth</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Deceased date</source>
        <translation>死亡日期</translation>
    </message>
    <message>
        <source>Deceased statuses</source>
        <translation>死亡状态</translation>
    </message>
    <message>
        <source>Delivery instructions</source>
        <translation>配送说明</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>Device serial numbers</source>
        <translation>设备序列号</translation>
    </message>
    <message>
        <source>Device usage tracking data</source>
        <translation>设备使用跟踪数据</translation>
    </message>
    <message>
        <source>Disabilities</source>
        <translation>残障情况</translation>
    </message>
    <message>
        <source>Display names</source>
        <translation>显示名称</translation>
    </message>
    <message>
        <source>Drinking habits</source>
        <translation>饮酒习惯</translation>
    </message>
    <message>
        <source>Driver&apos;s licenses</source>
        <translation>驾驶证</translation>
    </message>
    <message>
        <source>Drug habits</source>
        <translation>吸毒习惯</translation>
    </message>
    <message>
        <source>Earnings</source>
        <translation>收入</translation>
    </message>
    <message>
        <source>Eating habits</source>
        <translation>饮食习惯</translation>
    </message>
    <message>
        <source>Education levels</source>
        <translation>教育程度</translation>
    </message>
    <message>
        <source>Email addresses</source>
        <translation>电子邮件地址</translation>
    </message>
    <message>
        <source>Email messages</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Employers</source>
        <translation>雇主</translation>
    </message>
    <message>
        <source>Employment statuses</source>
        <translation>就业状况</translation>
    </message>
    <message>
        <source>Encrypted keys</source>
        <translation>加密密钥</translation>
    </message>
    <message>
        <source>Ethnicities</source>
        <translation>民族</translation>
    </message>
    <message>
        <source>Family members&apos; names</source>
        <translation>家庭成员姓名</translation>
    </message>
    <message>
        <source>Family plans</source>
        <translation>家庭计划</translation>
    </message>
    <message>
        <source>Family structure</source>
        <translation>家庭结构</translation>
    </message>
    <message>
        <source>Financial investments</source>
        <translation>金融投资</translation>
    </message>
    <message>
        <source>Financial transactions</source>
        <translation>金融交易</translation>
    </message>
    <message>
        <source>Fitness levels</source>
        <translation>健身水平</translation>
    </message>
    <message>
        <source>Flights taken</source>
        <translation>乘坐过的航班</translation>
    </message>
    <message>
        <source>Forum posts</source>
        <translation>论坛帖子</translation>
    </message>
    <message>
        <source>Genders</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>Geographic locations</source>
        <translation>地理位置</translation>
    </message>
    <message>
        <source>Government issued IDs</source>
        <translation>政府签发的证件</translation>
    </message>
    <message>
        <source>HIV statuses</source>
        <translation>HIV 感染状况</translation>
    </message>
    <message>
        <source>Health insurance information</source>
        <translation>医疗保险信息</translation>
    </message>
    <message>
        <source>Historical passwords</source>
        <translation>历史密码</translation>
    </message>
    <message>
        <source>Home ownership statuses</source>
        <translation>住房拥有情况</translation>
    </message>
    <message>
        <source>Homepage URLs</source>
        <translation>主页网址</translation>
    </message>
    <message>
        <source>IMEI numbers</source>
        <translation>IMEI 号码</translation>
    </message>
    <message>
        <source>IMSI numbers</source>
        <translation>IMSI 号码</translation>
    </message>
    <message>
        <source>IP addresses</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>IQ levels</source>
        <translation>智商</translation>
    </message>
    <message>
        <source>Income levels</source>
        <translation>收入水平</translation>
    </message>
    <message>
        <source>Instant messenger identities</source>
        <translation>即时通讯账号</translation>
    </message>
    <message>
        <source>Job applications</source>
        <translation>求职申请</translation>
    </message>
    <message>
        <source>Job titles</source>
        <translation>职位</translation>
    </message>
    <message>
        <source>Language preferences</source>
        <translation>语言偏好</translation>
    </message>
    <message>
        <source>Latitude and longitude pairs</source>
        <translation>经纬度坐标</translation>
    </message>
    <message>
        <source>Licence plates</source>
        <translation>车牌</translation>
    </message>
    <message>
        <source>Living costs</source>
        <translation>生活开支</translation>
    </message>
    <message>
        <source>Loan information</source>
        <translation>贷款信息</translation>
    </message>
    <message>
        <source>Login histories</source>
        <translation>登录记录</translation>
    </message>
    <message>
        <source>Loyalty program details</source>
        <translation>会员计划详情</translation>
    </message>
    <message>
        <source>MAC addresses</source>
        <translation>MAC 地址</translation>
    </message>
    <message>
        <source>Marital statuses</source>
        <translation>婚姻状况</translation>
    </message>
    <message>
        <source>Military service</source>
        <translation>服兵役情况</translation>
    </message>
    <message>
        <source>Mnemonic phrases</source>
        <translation>助记词</translation>
    </message>
    <message>
        <source>Mothers maiden names</source>
        <translation>母亲婚前姓氏</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Nationalities</source>
        <translation>国籍</translation>
    </message>
    <message>
        <source>Net worths</source>
        <translation>净资产</translation>
    </message>
    <message>
        <source>Nicknames</source>
        <translation>昵称</translation>
    </message>
    <message>
        <source>Occupations</source>
        <translation>职业</translation>
    </message>
    <message>
        <source>PINs</source>
        <translation>PIN 码</translation>
    </message>
    <message>
        <source>Parenting plans</source>
        <translation>育儿计划</translation>
    </message>
    <message>
        <source>Partial credit card data</source>
        <translation>部分信用卡数据</translation>
    </message>
    <message>
        <source>Partial dates of birth</source>
        <translation>部分出生日期</translation>
    </message>
    <message>
        <source>Partial government issued IDs</source>
        <translation>部分政府证件信息</translation>
    </message>
    <message>
        <source>Partial phone numbers</source>
        <translation>部分电话号码</translation>
    </message>
    <message>
        <source>Passport numbers</source>
        <translation>护照号码</translation>
    </message>
    <message>
        <source>Password hints</source>
        <translation>密码提示</translation>
    </message>
    <message>
        <source>Password strengths</source>
        <translation>密码强度</translation>
    </message>
    <message>
        <source>Passwords</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Payment histories</source>
        <translation>付款记录</translation>
    </message>
    <message>
        <source>Payment methods</source>
        <translation>付款方式</translation>
    </message>
    <message>
        <source>Personal descriptions</source>
        <translation>个人描述</translation>
    </message>
    <message>
        <source>Personal health data</source>
        <translation>个人健康数据</translation>
    </message>
    <message>
        <source>Personal interests</source>
        <translation>个人兴趣</translation>
    </message>
    <message>
        <source>Phone numbers</source>
        <translation>电话号码</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Physical addresses</source>
        <translation>通讯地址</translation>
    </message>
    <message>
        <source>Physical attributes</source>
        <translation>身体特征</translation>
    </message>
    <message>
        <source>Places of birth</source>
        <translation>出生地</translation>
    </message>
    <message>
        <source>Political donations</source>
        <translation>政治捐款</translation>
    </message>
    <message>
        <source>Political views</source>
        <translation>政治观点</translation>
    </message>
    <message>
        <source>Private messages</source>
        <translation>私信</translation>
    </message>
    <message>
        <source>Professional skills</source>
        <translation>职业技能</translation>
    </message>
    <message>
        <source>Profile photos</source>
        <translation>个人资料照片</translation>
    </message>
    <message>
        <source>Profile statistics</source>
        <translation>个人资料统计</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>购买记录</translation>
    </message>
    <message>
        <source>Purchasing habits</source>
        <translation>购物习惯</translation>
    </message>
    <message>
        <source>Races</source>
        <translation>种族</translation>
    </message>
    <message>
        <source>Recovery email addresses</source>
        <translation>恢复用电子邮件地址</translation>
    </message>
    <message>
        <source>Relationship statuses</source>
        <translation>感情状况</translation>
    </message>
    <message>
        <source>Religions</source>
        <translation>宗教信仰</translation>
    </message>
    <message>
        <source>Reward program balances</source>
        <translation>奖励积分余额</translation>
    </message>
    <message>
        <source>SMS messages</source>
        <translation>短信</translation>
    </message>
    <message>
        <source>Salutations</source>
        <translation>称谓</translation>
    </message>
    <message>
        <source>School grades (class levels)</source>
        <translation>年级</translation>
    </message>
    <message>
        <source>Security questions and answers</source>
        <translation>安全问题及答案</translation>
    </message>
    <message>
        <source>Sexual fetishes</source>
        <translation>性癖好</translation>
    </message>
    <message>
        <source>Sexual orientations</source>
        <translation>性取向</translation>
    </message>
    <message>
        <source>Shipment tracking numbers</source>
        <translation>快递单号</translation>
    </message>
    <message>
        <source>Smoking habits</source>
        <translation>吸烟习惯</translation>
    </message>
    <message>
        <source>Social connections</source>
        <translation>社交关系</translation>
    </message>
    <message>
        <source>Social media profiles</source>
        <translation>社交媒体资料</translation>
    </message>
    <message>
        <source>Social security numbers</source>
        <translation>社会保障号码</translation>
    </message>
    <message>
        <source>Socioeconomic levels</source>
        <translation>社会经济水平</translation>
    </message>
    <message>
        <source>Spoken languages</source>
        <translation>使用语言</translation>
    </message>
    <message>
        <source>Spouses names</source>
        <translation>配偶姓名</translation>
    </message>
    <message>
        <source>Support tickets</source>
        <translation>支持工单</translation>
    </message>
    <message>
        <source>Survey results</source>
        <translation>调查结果</translation>
    </message>
    <message>
        <source>Tattoo status</source>
        <translation>纹身情况</translation>
    </message>
    <message>
        <source>Taxation records</source>
        <translation>纳税记录</translation>
    </message>
    <message>
        <source>Telecommunications carrier</source>
        <translation>电信运营商</translation>
    </message>
    <message>
        <source>Time zones</source>
        <translation>时区</translation>
    </message>
    <message>
        <source>Travel habits</source>
        <translation>出行习惯</translation>
    </message>
    <message>
        <source>Travel plans</source>
        <translation>旅行计划</translation>
    </message>
    <message>
        <source>User statuses</source>
        <translation>用户状态</translation>
    </message>
    <message>
        <source>User website URLs</source>
        <translation>用户网站网址</translation>
    </message>
    <message>
        <source>Usernames</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Utility bills</source>
        <translation>水电费账单</translation>
    </message>
    <message>
        <source>VIP statuses</source>
        <translation>VIP 身份</translation>
    </message>
    <message>
        <source>Vehicle details</source>
        <translation>车辆详情</translation>
    </message>
    <message>
        <source>Vehicle identification numbers (VINs)</source>
        <translation>车辆识别代号 (VIN)</translation>
    </message>
    <message>
        <source>Vehicle registration plates</source>
        <translation>车辆登记牌照</translation>
    </message>
    <message>
        <source>Warranty claims</source>
        <translation>保修索赔</translation>
    </message>
    <message>
        <source>Website activity</source>
        <translation>网站活动</translation>
    </message>
    <message>
        <source>Work habits</source>
        <translation>工作习惯</translation>
    </message>
    <message>
        <source>Years of professional experience</source>
        <translation>工作年限</translation>
    </message>
</context>
<context>
    <name>BreachErrorCard</name>
    <message>
        <source>No internet connection. The scanner shows once the device is online.</source>
        <translation>没有网络连接。设备联网后将显示扫描结果。</translation>
    </message>
    <message>
        <source>The scanner did not answer. Try again in a moment.</source>
        <translation>扫描服务没有响应。请稍后重试。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>BreachFootnote</name>
    <message>
        <source>Breach data: Have I Been Pwned. These are leaks at other companies, not at Marlune.</source>
        <translation>泄露数据来源：Have I Been Pwned。这些是其他公司发生的泄露，并非 Marlune。</translation>
    </message>
</context>
<context>
    <name>BreachHero</name>
    <message>
        <source>Switch on</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>立即检查</translation>
    </message>
</context>
<context>
    <name>BreachIneligibleCard</name>
    <message>
        <source>Data Breach Scanner</source>
        <translation>数据泄露扫描</translation>
    </message>
    <message>
        <source>While your Marlune service is active, the scanner watches your e-mail address for known data breaches.</source>
        <translation>在您的 Marlune 服务有效期间，扫描功能会监测您的电子邮件地址是否出现在已知的数据泄露中。</translation>
    </message>
</context>
<context>
    <name>BreachLinksCard</name>
    <message>
        <source>All breaches</source>
        <translation>所有泄露</translation>
    </message>
    <message>
        <source>What was exposed</source>
        <translation>泄露了什么</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>该怎么做</translation>
    </message>
</context>
<context>
    <name>BreachNextCard</name>
    <message>
        <source>Next to review · 1 of %1</source>
        <translation>下一项待查看 · 第 1 项，共 %1 项</translation>
    </message>
    <message>
        <source>Mark as reviewed</source>
        <translation>标记为已查看</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
</context>
<context>
    <name>BreachPageFrame</name>
    <message>
        <source>Data Breach Scanner</source>
        <translation>数据泄露扫描</translation>
    </message>
</context>
<context>
    <name>BreachSettingsCard</name>
    <message>
        <source>Automatic checks</source>
        <translation>自动检查</translation>
    </message>
    <message>
        <source>Checks run every day; the setting is the same on the Marlune web site and in every Marlune app.</source>
        <translation>每天检查一次；此设置在 Marlune 网站和所有 Marlune 应用中相同。</translation>
    </message>
    <message>
        <source>E-mail alerts</source>
        <translation>电子邮件提醒</translation>
    </message>
    <message>
        <source>An e-mail when your address shows up in a new breach.</source>
        <translation>当您的地址出现在新的泄露中时发送电子邮件。</translation>
    </message>
</context>
<context>
    <name>BreachTexts</name>
    <message>
        <source>Comes with an active service</source>
        <translation>有效服务期内可用</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>尚未检查</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>正在检查…</translation>
    </message>
    <message>
        <source>Last check failed, retrying</source>
        <translation>上次检查失败，正在重试</translation>
    </message>
    <message>
        <source>No breaches found</source>
        <translation>未发现数据泄露</translation>
    </message>
    <message numerus="yes">
        <source>Found in %n breach(es)</source>
        <translation>
            <numerusform>出现在 %n 起数据泄露中</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n breach(es) not reviewed</source>
        <translation>
            <numerusform>%n 起泄露未查看</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n&#xa0;more</source>
        <translation>
            <numerusform>%1 等⁠%n⁠项</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn on two-step verification at %1 if it offers it.</source>
        <translation>如果 %1 支持两步验证，请开启。</translation>
    </message>
    <message>
        <source>Change the password of each service listed, and anywhere else you used the same password.</source>
        <translation>请更改所列每项服务的密码，以及您在其他地方使用的相同密码。</translation>
    </message>
    <message>
        <source>Be careful with e-mails that look like they come from these services: breached addresses get more phishing.</source>
        <translation>请警惕看似来自这些服务的电子邮件：已泄露的地址会收到更多钓鱼邮件。</translation>
    </message>
    <message>
        <source>Turn on two-step verification where a service offers it, and use a password manager.</source>
        <translation>在服务支持时开启两步验证，并使用密码管理器。</translation>
    </message>
    <message>
        <source>today at %1</source>
        <translation>今天 %1</translation>
    </message>
    <message>
        <source>tomorrow at %1</source>
        <translation>明天 %1</translation>
    </message>
    <message>
        <source>yesterday at %1</source>
        <translation>昨天 %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Last check: %1</source>
        <translation>上次检查：%1</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>下次：%1</translation>
    </message>
    <message>
        <source>The first check runs by %1. You can also check now.</source>
        <translation>首次检查将在 %1 前进行。您也可以立即检查。</translation>
    </message>
    <message>
        <source>The first check runs within a day. You can also check now.</source>
        <translation>首次检查将在一天内进行。您也可以立即检查。</translation>
    </message>
    <message>
        <source>Change your %1 password, and the password of every other account where you used it.</source>
        <translation>请更改您的 %1 密码，以及所有使用过该密码的其他账户的密码。</translation>
    </message>
    <message>
        <source>Be careful with e-mails that look like they come from %1: breached addresses get more phishing.</source>
        <translation>请警惕看似来自 %1 的邮件：泄露的地址会收到更多钓鱼邮件。</translation>
    </message>
    <message>
        <source>Check your bank statements. If card details were exposed, ask your bank for a new card.</source>
        <translation>请检查您的银行对账单。如果银行卡信息已泄露，请向银行申请新卡。</translation>
    </message>
    <message>
        <source>Expect scam calls and texts. Never read a code you got by text to a caller.</source>
        <translation>请提防诈骗电话和短信。切勿把短信收到的验证码告诉来电者。</translation>
    </message>
</context>
<context>
    <name>ConnectionController</name>
    <message>
        <source>The connection took too long and was stopped. Please try again or choose another server.</source>
        <translation>连接耗时过长，已停止。请重试或选择其他服务器。</translation>
    </message>
    <message>
        <source>The server did not answer, so the connection was stopped. Please try another server or change the protocol.</source>
        <translation>服务器没有响应，连接已停止。请尝试其他服务器或更换协议。</translation>
    </message>
    <message>
        <source>The connection could not be established. Please try again.</source>
        <translation>无法建立连接。请重试。</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>正在准备</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>正在连接</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>正在断开</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>正在重新连接</translation>
    </message>
</context>
<context>
    <name>MainGlobe</name>
    <message>
        <source>Remove from favourites</source>
        <translation>取消收藏</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>添加到收藏</translation>
    </message>
</context>
<context>
    <name>MenuAccountCard</name>
    <message>
        <source>My account</source>
        <translation>我的账户</translation>
    </message>
    <message>
        <source>Your account</source>
        <translation>您的账户</translation>
    </message>
    <message>
        <source>Manage account</source>
        <translation>管理账户</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>退出登录</translation>
    </message>
</context>
<context>
    <name>MenuAppCard</name>
    <message>
        <source>App</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Open Marlune when you sign in to your computer</source>
        <translation>登录电脑时打开 Marlune</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>启动时最小化</translation>
    </message>
    <message>
        <source>Open in the system tray without showing the window</source>
        <translation>在系统托盘中启动，不显示窗口</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>深色主题</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>地球仪</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>跟随系统</translation>
    </message>
</context>
<context>
    <name>MenuBreachCard</name>
    <message>
        <source>Data Breach Scanner</source>
        <translation>数据泄露扫描</translation>
    </message>
</context>
<context>
    <name>MenuFavouritesCard</name>
    <message>
        <source>Favourites</source>
        <translation>收藏</translation>
    </message>
</context>
<context>
    <name>MenuFooter</name>
    <message>
        <source>Check for Updates…</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>Quit Marlune</source>
        <translation>退出 Marlune</translation>
    </message>
</context>
<context>
    <name>MenuHelpCard</name>
    <message>
        <source>Chat with us</source>
        <translation>在线咨询</translation>
    </message>
    <message>
        <source>Get support</source>
        <translation>获取支持</translation>
    </message>
</context>
<context>
    <name>MenuIpInfoCard</name>
    <message>
        <source>Your IP Information</source>
        <translation>您的 IP 信息</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Geolocation</source>
        <translation>地理位置</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>运营商</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
</context>
<context>
    <name>MenuPlatformsCard</name>
    <message>
        <source>Marlune on your other devices</source>
        <translation>在其他设备上使用 Marlune</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>收起</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
</context>
<context>
    <name>MenuSubscriptionCard</name>
    <message>
        <source>Subscription</source>
        <translation>订阅</translation>
    </message>
</context>
<context>
    <name>MenuTrafficCard</name>
    <message>
        <source>Traffic</source>
        <translation>流量</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>%1 this session</source>
        <translation>本次会话 %1</translation>
    </message>
</context>
<context>
    <name>MenuVpnSettingsCard</name>
    <message>
        <source>VPN settings</source>
        <translation>VPN 设置</translation>
    </message>
    <message>
        <source>Hides that the traffic is a VPN. Recommended.</source>
        <translation>隐藏流量的 VPN 特征。推荐。</translation>
    </message>
    <message>
        <source>Plain WireGuard, the least overhead.</source>
        <translation>标准 WireGuard，开销最小。</translation>
    </message>
    <message>
        <source>Cryptographic ID</source>
        <translation>加密标识</translation>
    </message>
    <message>
        <source>Local Connections</source>
        <translation>本地连接</translation>
    </message>
    <message>
        <source>Stream to your TV, print, and reach other devices on your home network while the VPN is on.</source>
        <translation>VPN 开启时，仍可投屏到电视、打印，并访问家庭网络中的其他设备。</translation>
    </message>
    <message>
        <source>Disconnect to change these settings.</source>
        <translation>断开连接后才能更改这些设置。</translation>
    </message>
    <message>
        <source>Auto Connect</source>
        <translation>自动连接</translation>
    </message>
    <message>
        <source>Connect to the selected server when Marlune starts</source>
        <translation>Marlune 启动时连接到所选服务器</translation>
    </message>
</context>
<context>
    <name>PageBreachDetail</name>
    <message>
        <source>Only for your own tracking. It changes nothing else and can be undone.</source>
        <translation>仅供您自己跟踪。不会更改其他任何内容，且可以撤销。</translation>
    </message>
    <message>
        <source>Reviewed %1. Only for your own tracking; checks go on as before.</source>
        <translation>已于 %1 查看。仅供您自己跟踪；检查照常进行。</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>刚刚</translation>
    </message>
    <message>
        <source>Breach date</source>
        <translation>泄露日期</translation>
    </message>
    <message>
        <source>Accounts in it</source>
        <translation>涉及账户</translation>
    </message>
    <message>
        <source>Found for</source>
        <translation>涉及地址</translation>
    </message>
    <message>
        <source>Found on</source>
        <translation>发现日期</translation>
    </message>
    <message>
        <source>Reviewed</source>
        <translation>已查看</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新</translation>
    </message>
    <message>
        <source>Sensitive breach</source>
        <translation>敏感泄露</translation>
    </message>
    <message>
        <source>Not verified</source>
        <translation>未验证</translation>
    </message>
    <message>
        <source>What was exposed</source>
        <translation>泄露了什么</translation>
    </message>
    <message>
        <source>What happened</source>
        <translation>发生了什么</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>该怎么做</translation>
    </message>
    <message>
        <source>Mark as not reviewed</source>
        <translation>标记为未查看</translation>
    </message>
    <message>
        <source>Mark as reviewed</source>
        <translation>标记为已查看</translation>
    </message>
    <message>
        <source>Shortened: the whole description is too long to show here.</source>
        <translation>已缩短：完整描述过长，无法在此显示。</translation>
    </message>
</context>
<context>
    <name>PageBreachList</name>
    <message>
        <source>All breaches</source>
        <translation>所有泄露</translation>
    </message>
    <message>
        <source>All breaches with %1</source>
        <translation>所有涉及%1的泄露</translation>
    </message>
    <message>
        <source>Mark all as reviewed</source>
        <translation>全部标记为已查看</translation>
    </message>
</context>
<context>
    <name>PageController</name>
    <message>
        <source>&amp;Status: Disconnected</source>
        <translation>状态：未连接(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Status: Connected</source>
        <translation>状态：已连接(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>断开连接(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>连接(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Show Marlune</source>
        <translation>显示 Marlune(&amp;S)</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Check for &amp;Updates...</source>
        <translation>检查更新(&amp;U)…</translation>
    </message>
    <message>
        <source>&amp;Quit Marlune</source>
        <translation>退出 Marlune(&amp;Q)</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近使用</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>收藏</translation>
    </message>
</context>
<context>
    <name>PageDataBreach</name>
    <message>
        <source>checking</source>
        <translation>检查中</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>正在检查…</translation>
    </message>
    <message>
        <source>The result shows here in a few seconds to a few minutes.</source>
        <translation>结果将在几秒到几分钟内显示在这里。</translation>
    </message>
    <message>
        <source>not checked yet</source>
        <translation>尚未检查</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>尚未检查</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>no checks</source>
        <translation>不检查</translation>
    </message>
    <message>
        <source>Automatic checks are off. Switch them on to have your e-mail address checked every day.</source>
        <translation>自动检查已关闭。开启后，您的电子邮件地址将每天接受检查。</translation>
    </message>
    <message>
        <source>Automatic checks are off. Switch them on to have %1 checked every day.</source>
        <translation>自动检查已关闭。开启后，%1 将每天接受检查。</translation>
    </message>
    <message>
        <source>breaches</source>
        <translation>起泄露</translation>
    </message>
    <message>
        <source>No breaches found</source>
        <translation>未发现数据泄露</translation>
    </message>
    <message>
        <source>check failed</source>
        <translation>检查失败</translation>
    </message>
    <message>
        <source>Last check failed, retrying</source>
        <translation>上次检查失败，正在重试</translation>
    </message>
    <message>
        <source>to review</source>
        <translation>待查看</translation>
    </message>
    <message>
        <source>all reviewed</source>
        <translation>全部已查看</translation>
    </message>
    <message>
        <source>Checking your address</source>
        <translation>正在检查您的地址</translation>
    </message>
    <message>
        <source>The same setting applies on the Marlune web site and in every Marlune app.</source>
        <translation>此设置同样适用于 Marlune 网站和所有 Marlune 应用。</translation>
    </message>
    <message>
        <source>Next check possible at %1</source>
        <translation>下次可于 %1 检查</translation>
    </message>
    <message>
        <source>Once an hour</source>
        <translation>每小时一次</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 account(s)</source>
        <translation>
            <numerusform>%1 · %2 个账户</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 account(s)</source>
        <translation>
            <numerusform>%1 个账户</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PageLanguage</name>
    <message>
        <source>System default</source>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
</context>
<context>
    <name>PageLogin</name>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Username or email</source>
        <translation>用户名或电子邮件</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Manage account</source>
        <translation>管理账户</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>登录失败</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>PageMain</name>
    <message>
        <source>Connecting...</source>
        <translation>正在连接…</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>正在断开…</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
</context>
<context>
    <name>PageMenuMain</name>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在连接…</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>正在断开…</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Free trial</source>
        <translation>免费试用</translation>
    </message>
    <message>
        <source>Monthly plan</source>
        <translation>月度套餐</translation>
    </message>
    <message>
        <source>6-month plan</source>
        <translation>6 个月套餐</translation>
    </message>
    <message>
        <source>Yearly plan</source>
        <translation>年度套餐</translation>
    </message>
    <message>
        <source>3-year plan</source>
        <translation>3 年套餐</translation>
    </message>
    <message>
        <source>Paid plan</source>
        <translation>付费套餐</translation>
    </message>
    <message>
        <source>Trial ends %1</source>
        <translation>试用期至 %1</translation>
    </message>
    <message>
        <source>Paid until %1</source>
        <translation>已付费至 %1</translation>
    </message>
    <message>
        <source>Threat Protection</source>
        <translation>威胁防护</translation>
    </message>
    <message>
        <source>Blocks phishing and malware sites before they load, and cuts down on trackers.</source>
        <translation>在钓鱼和恶意软件网站加载前将其拦截，并减少跟踪器。</translation>
    </message>
    <message>
        <source>Ad Blocker</source>
        <translation>广告拦截</translation>
    </message>
    <message>
        <source>Blocks ads in websites and apps through Marlune&apos;s own DNS servers.</source>
        <translation>通过 Marlune 自己的 DNS 服务器拦截网站和应用中的广告。</translation>
    </message>
</context>
<context>
    <name>PageServers</name>
    <message>
        <source>Remove from favourites</source>
        <translation>取消收藏</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>添加到收藏</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>No servers match your search.</source>
        <translation>没有与搜索匹配的服务器。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>PageStories</name>
    <message>
        <source>Private in one tap</source>
        <translation>一键守护隐私</translation>
    </message>
    <message>
        <source>Tap Connect. Marlune encrypts everything your device sends, on any Wi-Fi or mobile network.</source>
        <translation>点击“连接”。无论使用哪个 Wi-Fi 或移动网络，Marlune 都会加密您设备发送的所有内容。</translation>
    </message>
    <message>
        <source>Works where other VPNs get blocked</source>
        <translation>其他 VPN 被封锁的地方也能用</translation>
    </message>
    <message>
        <source>Stealth mode disguises your VPN traffic, so it gets through on networks that block ordinary VPNs. It&apos;s on by default.</source>
        <translation>隐身模式会伪装您的 VPN 流量，使其能够穿过封锁普通 VPN 的网络。默认开启。</translation>
    </message>
    <message>
        <source>100+ locations</source>
        <translation>100+ 个地区</translation>
    </message>
    <message>
        <source>Pick a country and browse as if you were there. Keep your home apps and sites working when you travel.</source>
        <translation>选择一个国家，像身在当地一样浏览。出行时，家乡的应用和网站照常可用。</translation>
    </message>
    <message>
        <source>Stops threats before they load</source>
        <translation>在威胁加载前将其拦截</translation>
    </message>
    <message>
        <source>Threat Protection blocks known malware and phishing sites before your device opens them.</source>
        <translation>威胁防护会在您的设备打开已知的恶意软件和钓鱼网站之前将其拦截。</translation>
    </message>
    <message>
        <source>Was your email in a data breach?</source>
        <translation>您的电子邮件是否遭到泄露？</translation>
    </message>
    <message>
        <source>The built-in Data Breach Scanner checks whether your address turned up in a known leak.</source>
        <translation>内置的数据泄露扫描会检查您的地址是否出现在已知的泄露中。</translation>
    </message>
    <message>
        <source>One account, 10 devices</source>
        <translation>一个账户，10 台设备</translation>
    </message>
    <message>
        <source>Use the same account on your phone, tablet, computer and TV, all at the same time.</source>
        <translation>在手机、平板、电脑和电视上同时使用同一个账户。</translation>
    </message>
    <message>
        <source>Trusted since 2010</source>
        <translation>自 2010 年起值得信赖</translation>
    </message>
    <message>
        <source>More than 1,000,000 people have used Marlune. Now it&apos;s your turn.</source>
        <translation>已有超过 1,000,000 人使用过 Marlune。现在轮到您了。</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Select your plan</source>
        <translation>选择套餐</translation>
    </message>
    <message>
        <source>existing user?</source>
        <translation>已有账户？</translation>
    </message>
</context>
<context>
    <name>PageUserIPInfo</name>
    <message>
        <source>IP address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Geolocation</source>
        <translation>地理位置</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>运营商</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Your IP Information</source>
        <translation>您的 IP 信息</translation>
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
        <translation>未知错误</translation>
    </message>
    <message>
        <source>This feature is not available yet</source>
        <translation>This feature is not available yet</translation>
    </message>
    <message>
        <source>Background service is not running</source>
        <translation>后台服务未运行</translation>
    </message>
    <message>
        <source>This feature is not supported on this system</source>
        <translation>This feature is not supported on this system</translation>
    </message>
    <message>
        <source>Cannot reach the background service</source>
        <translation>无法连接到后台服务</translation>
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
        <translation>关闭</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>StoryConnectScene</name>
    <message>
        <source>Disconnected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在连接…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
</context>
<context>
    <name>StoryStealthScene</name>
    <message>
        <source>VPN block</source>
        <translation>VPN 封锁</translation>
    </message>
    <message>
        <source>VPN</source>
        <translation>VPN</translation>
    </message>
    <message>
        <source>Stealth</source>
        <translation>隐身</translation>
    </message>
</context>
<context>
    <name>TrafficMonitor</name>
    <message numerus="yes">
        <source>%Ln byte(s)/s</source>
        <translation>
            <numerusform>%Ln 字节/秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln byte(s)</source>
        <translation>
            <numerusform>%Ln 字节</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpdateDialogs</name>
    <message>
        <source>Software Update</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>A new version of %1 is available!</source>
        <translation>%1 有新版本可用！</translation>
    </message>
    <message>
        <source>%1 %2 is now available; you have %3. Would you like to download it now?</source>
        <translation>%1 %2 现已推出；您当前的版本是 %3。要立即下载吗？</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>安装更新</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>稍后提醒我</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>跳过此版本</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>已是最新版本！</translation>
    </message>
    <message>
        <source>%1 %2 is currently the newest version available.</source>
        <translation>%1 %2 是目前最新的版本。</translation>
    </message>
    <message>
        <source>Update Error!</source>
        <translation>更新出错！</translation>
    </message>
    <message>
        <source>An error occurred in retrieving update information. Please try again later.</source>
        <translation>获取更新信息时出错。请稍后重试。</translation>
    </message>
    <message>
        <source>The update could not be verified</source>
        <translation>无法验证更新</translation>
    </message>
    <message>
        <source>%1 %2 could not be downloaded. Please try again later.</source>
        <translation>无法下载 %1 %2。请稍后重试。</translation>
    </message>
    <message>
        <source>%1 %2 was downloaded, but it is not the file its publisher signed, so it was not installed. Nothing on this computer was changed.</source>
        <translation>已下载 %1 %2，但它不是发布者签名的文件，因此未安装。此电脑上没有任何更改。</translation>
    </message>
    <message>
        <source>The update is ready to install</source>
        <translation>更新已可安装</translation>
    </message>
    <message>
        <source>%1 %2 was verified and saved as %3. Install it with your package manager; %1 quits when you close this message.</source>
        <translation>%1 %2 已通过验证并保存为 %3。请使用软件包管理器安装它；关闭此消息后，%1 将退出。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Downloading %1 %2…</source>
        <translation>正在下载 %1 %2…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 %2 was downloaded, but it is not the size the update feed announced, so it was not installed. Nothing on this computer was changed.</source>
        <translation>已下载 %1 %2，但其大小与更新源公布的不符，因此未安装。此电脑上没有任何更改。</translation>
    </message>
    <message>
        <source>%1 %2 was not downloaded: the update feed does not describe it well enough for it to be checked. Nothing on this computer was changed.</source>
        <translation>未下载 %1 %2：更新源对它的描述不足以进行校验。此电脑上没有任何更改。</translation>
    </message>
</context>
<context>
    <name>VpnProtocol</name>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>正在准备</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在连接…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>正在断开…</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>正在重新连接…</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
</TS>
